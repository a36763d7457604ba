#pragma once

#include "AnsiString.h"

// The text as an error message quotes it, readable in every font: „…“ around it, without direction
// marks (the error box lays its message out left to right: Platform::ShowErrorBox). Tabs, line
// breaks and the characters that no font shows as themselves (controls, format characters, line
// and paragraph separators, noncharacters) are written in ASCII brackets: [Tab], [Zeilenumbruch],
// [U+200B]. Shortened to its first 40 characters, each bracket counting as one (never between a
// letter and its combining marks), so that a pasted novel fits an error box; bytes that are not
// UTF-8 become U+FFFD, so that the message is always valid UTF-8 on one line.
AnsiString QuoteForMessage(const AnsiString &Text);
