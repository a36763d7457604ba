#pragma once

#include <string>

// The program's text type: a counted 8-bit string holding UTF-8, the user's code page on Linux.
using AnsiString = std::string;
