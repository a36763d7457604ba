#pragma once

// What the form fuzz target needs from the toolkit under the framework.

// Real controls without a display, and never a window on the desktop of whoever fuzzes. Called
// before Application->Initialize().
void UseOffscreenPlatform();

// How many of the toolkit's widgets exist now, to tell that a freed form left none behind. The
// toolkit keeps a list of every widget, so a control left behind stays reachable from it and the
// leak checker never reports it.
int LiveWidgetCount();
