// send-close-request WINDOW-ID (decimal or 0x hex): asks that window on $DISPLAY to close.
#include "CloseRequest.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WINDOW-ID\n", argv[0]);
        return 2;
    }
    xcb_connection_t *Connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(Connection)) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 1;
    }
    // Base 0 lets the prefix choose the notation: 0x1a and 26 name the same window, but a leading
    // 0 means octal, so 010 is window 8.
    const bool Sent = SendCloseRequest(Connection, static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0)));
    xcb_disconnect(Connection);
    // Success means that the server accepted the message, not that the window has closed.
    if (!Sent)
        std::fprintf(stderr, "%s: no window %s\n", argv[0], argv[1]);
    return Sent ? 0 : 1;
}
