// The program's entry point on Linux.
#include "app/Program.h"

int main() { return RunProgram(); }
