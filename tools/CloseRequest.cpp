#include "CloseRequest.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

xcb_atom_t Atom(xcb_connection_t *Connection, const char *Name)
{
    xcb_intern_atom_reply_t *Reply = xcb_intern_atom_reply(
        Connection, xcb_intern_atom(Connection, 0, static_cast<std::uint16_t>(std::strlen(Name)), Name), nullptr);
    const xcb_atom_t Result = Reply ? Reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(Reply);
    return Result;
}

} // namespace

bool SendCloseRequest(xcb_connection_t *Connection, xcb_window_t Window)
{
    xcb_client_message_event_t Event{};
    Event.response_type = XCB_CLIENT_MESSAGE;
    Event.format = 32;
    Event.window = Window;
    Event.type = Atom(Connection, "WM_PROTOCOLS");
    Event.data.data32[0] = Atom(Connection, "WM_DELETE_WINDOW");
    Event.data.data32[1] = XCB_CURRENT_TIME;
    // A checked request waits for the server's answer: a caller that disconnects right after a
    // mere flush can lose the message, because the server may drop a closed client's last requests.
    const xcb_void_cookie_t Cookie =
        xcb_send_event_checked(Connection, 0, Window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&Event));
    xcb_generic_error_t *Error = xcb_request_check(Connection, Cookie);
    std::free(Error);
    return Error == nullptr;
}
