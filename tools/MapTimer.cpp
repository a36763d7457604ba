// Starts a program and measures the time until its first top-level window is mapped on the X
// display, then asks that window to close and reports the program's peak resident memory.
// Usage: map-timer PROGRAM [ARGS...]; prints "<milliseconds> <peak KiB>".
#include "CloseRequest.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>


int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t *Connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(Connection)) {
        std::fprintf(stderr, "map-timer: cannot open the display\n");
        return 1;
    }
    xcb_screen_t *Screen = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data;
    const std::uint32_t Mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(Connection, Screen->root, XCB_CW_EVENT_MASK, &Mask);
    xcb_flush(Connection);

    const auto Start = std::chrono::steady_clock::now();
    const pid_t Child = fork();
    if (Child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    xcb_window_t Window = XCB_WINDOW_NONE;
    while (Window == XCB_WINDOW_NONE) {
        xcb_generic_event_t *Event = xcb_wait_for_event(Connection);
        if (!Event)
            return 1;
        if ((Event->response_type & 0x7F) == XCB_MAP_NOTIFY) {
            auto *Map = reinterpret_cast<xcb_map_notify_event_t *>(Event);
            if (!Map->override_redirect)
                Window = Map->window;
        }
        std::free(Event);
    }
    const double Milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count();

    if (!SendCloseRequest(Connection, Window))
        kill(Child, SIGTERM); // never leave the program running
    int Status = 0;
    rusage Usage{};
    wait4(Child, &Status, 0, &Usage);
    xcb_disconnect(Connection);
    std::printf("%.2f %ld\n", Milliseconds, Usage.ru_maxrss);
    return WIFEXITED(Status) && WEXITSTATUS(Status) == 0 ? 0 : 1;
}
