// Asks an X window to close, the way a window manager's close button does: a WM_DELETE_WINDOW
// message. Usage: send-close-request WINDOW-ID (decimal or 0x hex); uses $DISPLAY.
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Builds one client message from the window id in the arguments and two atoms looked up by name,
// then sends it without waiting to see whether the window closes.
xcb_atom_t Atom(xcb_connection_t *Connection, const char *Name)
{
    xcb_intern_atom_reply_t *Reply = xcb_intern_atom_reply(
        Connection, xcb_intern_atom(Connection, 0, static_cast<std::uint16_t>(std::strlen(Name)), Name), nullptr);
    // A failed lookup gives a null reply and so no atom; free accepts the null.
    const xcb_atom_t Result = Reply ? Reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(Reply);
    return Result;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WINDOW-ID\n", argv[0]);
        return 2;
    }
    const auto Window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
    xcb_connection_t *Connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(Connection)) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 1;
    }
    xcb_client_message_event_t Event{};
    Event.response_type = XCB_CLIENT_MESSAGE;
    // The data is read as 32-bit items, so the atoms go into data32.
    Event.format = 32;
    Event.window = Window;
    Event.type = Atom(Connection, "WM_PROTOCOLS");
    Event.data.data32[0] = Atom(Connection, "WM_DELETE_WINDOW");
    Event.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers to the client that created the window.
    xcb_send_event(Connection, 0, Window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&Event));
    // Requests wait in a buffer that disconnecting does not send.
    xcb_flush(Connection);
    xcb_disconnect(Connection);
    return 0;
}
