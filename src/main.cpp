#include "app/Program.h"

int main(int argc, char** argv) { return dressup::RunProgram(argc, argv); }
