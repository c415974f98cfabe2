#pragma once
// The shown level that item unlocking compares `require` with.
#include <cstdint>

std::int32_t ShownLevel();
