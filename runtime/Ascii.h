#pragma once

// Character classes of plain ASCII. The C library's <cctype> tests follow the process's locale,
// which the toolkit sets from the environment at start-up; texts with a grammar of their own (form
// descriptions, numbers, pictures) must not change meaning with it.

constexpr bool IsAsciiDigit(char C) { return C >= '0' && C <= '9'; }
constexpr bool IsAsciiLetter(char C) { return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z'); }
