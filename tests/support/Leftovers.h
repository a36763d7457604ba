#pragma once

// What a widget test leaves of the toolkit. A control that is never freed keeps its widget or
// window, which the toolkit still lists, so the leak checkers see nothing wrong: the toolkit's
// own list is what tells.
#include <string>
#include <vector>

// One line for each widget or window of the toolkit that exists now, beyond the toolkit's and the
// backend's own lasting ones; empty when everything that tests made is gone.
std::vector<std::string> LeftoverWidgets();

// Lets every widget test fail that leaves a widget or window behind; called by the backend's main().
void FailTestsThatLeaveWidgets();
