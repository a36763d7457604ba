#pragma once

#include "AnsiString.h"

// The text as an error message quotes it: „…“ around a directional isolate, so that text in a
// right-to-left script or with direction marks cannot reorder the sentence around it. Shortened
// to its first 40 characters (never between a letter and its combining marks), so that a pasted
// novel fits an error box; control characters and bytes that are not UTF-8 are shown visibly,
// so that the message is always valid UTF-8 on one line.
AnsiString QuoteForMessage(const AnsiString &Text);
