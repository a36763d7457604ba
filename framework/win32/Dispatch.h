#pragma once

// The one path of every message, in the event loop and in tests.
#include "Win32Handle.h"

// Lets the form that Message is for do its keyboard navigation (Tab, Enter, Space), otherwise
// dispatches it.
void DispatchThroughForms(MSG &Message);
