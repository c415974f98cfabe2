#pragma once
// The dressup program: play, drive, simulate, check-content, bench.
namespace dressup {
int RunProgram(int argc, char** argv);
}
