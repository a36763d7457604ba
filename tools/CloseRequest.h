#pragma once

// Asks an X window to close the way a window manager's close button does: a WM_DELETE_WINDOW
// message. For the end-to-end tests and the start-up benchmark.
#include <xcb/xcb.h>

// Returns false when the server refused it (no such window).
bool SendCloseRequest(xcb_connection_t *Connection, xcb_window_t Window);
