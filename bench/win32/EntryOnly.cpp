// Returns at once: what Wine's loader and the program's manifest cost before any entry point runs,
// so that the benchmark can tell that share of a start from the rest.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return 0; }
