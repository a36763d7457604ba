#pragma once

// The entry function's work: start the application, create the main window, run until it is
// closed, and be the last line of error display. Returns the process's exit code. The platform's
// own entry point (main, or wWinMain on Windows) only calls it.
int RunProgram();
