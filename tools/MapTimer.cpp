// Starts a program and measures the time until its first top-level window is mapped on the X
// display, then asks that window to close and reports the program's peak resident memory.
// Usage: map-timer [--timeout SECONDS] [--hold] PROGRAM [ARGS...]; prints
// "<milliseconds> <peak KiB>". A program that maps no window within the timeout (30 s unless
// given) is killed, and map-timer fails, so that a benchmark never waits for ever. With --hold it
// prints the program's process id on a line of its own once the window is mapped, and sends the
// close request only after a line (or the end) on its standard input: a caller can count what the
// program did until its window was there. The program's standard input and output are
// /dev/null.
#include "CloseRequest.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string_view>

namespace {

using TClock = std::chrono::steady_clock;

// The program's window of the first top-level window that the server reports mapped, or
// XCB_WINDOW_NONE when none is before Deadline or the connection breaks. Under a window manager
// the window mapped on the root is the manager's frame: it is traced back to the program's window
// through the reparenting that came before, so that the close request reaches the program.
xcb_window_t WaitForMappedWindow(xcb_connection_t *Connection, TClock::time_point Deadline)
{
    pollfd Server{xcb_get_file_descriptor(Connection), POLLIN, 0};
    std::map<xcb_window_t, xcb_window_t> ClientOfFrame;
    for (;;) {
        while (xcb_generic_event_t *Event = xcb_poll_for_event(Connection)) {
            xcb_window_t Window = XCB_WINDOW_NONE;
            if ((Event->response_type & 0x7F) == XCB_REPARENT_NOTIFY) {
                auto *Reparent = reinterpret_cast<xcb_reparent_notify_event_t *>(Event);
                ClientOfFrame[Reparent->parent] = Reparent->window;
            } else if ((Event->response_type & 0x7F) == XCB_MAP_NOTIFY) {
                auto *Map = reinterpret_cast<xcb_map_notify_event_t *>(Event);
                const auto Client = ClientOfFrame.find(Map->window);
                if (!Map->override_redirect)
                    Window = Client == ClientOfFrame.end() ? Map->window : Client->second;
            }
            std::free(Event);
            if (Window != XCB_WINDOW_NONE)
                return Window;
        }
        if (xcb_connection_has_error(Connection))
            return XCB_WINDOW_NONE;
        const auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - TClock::now()).count();
        if (Left <= 0)
            return XCB_WINDOW_NONE;
        if (poll(&Server, 1, static_cast<int>(Left)) < 0 && errno != EINTR)
            return XCB_WINDOW_NONE;
    }
}

} // namespace

int main(int argc, char **argv)
{
    int First = 1;
    long TimeoutSeconds = 30;
    bool Hold = false;
    for (;;) {
        if (argc > First + 1 && std::string_view(argv[First]) == "--timeout") {
            char *End = nullptr;
            TimeoutSeconds = std::strtol(argv[First + 1], &End, 10);
            if (*End || TimeoutSeconds <= 0) {
                std::fprintf(stderr, "map-timer: the timeout is a positive number of seconds\n");
                return 2;
            }
            First += 2;
        } else if (argc > First && std::string_view(argv[First]) == "--hold") {
            Hold = true;
            ++First;
        } else {
            break;
        }
    }
    if (argc <= First) {
        std::fprintf(stderr, "usage: %s [--timeout SECONDS] PROGRAM [ARGS...]\n", argv[0]);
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

    const auto Start = TClock::now();
    const pid_t Child = fork();
    if (Child < 0) {
        // No child: there is nothing to wait for, and nothing may be signalled.
        std::fprintf(stderr, "map-timer: cannot start %s: %s\n", argv[First], std::strerror(errno));
        xcb_disconnect(Connection);
        return 1;
    }
    if (Child == 0) {
        // Standard input and output are the caller's line to map-timer alone: a caller that reads
        // the output to its end must not wait for what the program leaves running (Wine's).
        const int Nothing = open("/dev/null", O_RDWR);
        if (Nothing < 0 || dup2(Nothing, STDIN_FILENO) < 0 || dup2(Nothing, STDOUT_FILENO) < 0)
            _exit(127);
        execvp(argv[First], argv + First);
        _exit(127);
    }
    const xcb_window_t Window = WaitForMappedWindow(Connection, Start + std::chrono::seconds(TimeoutSeconds));
    const double Milliseconds = std::chrono::duration<double, std::milli>(TClock::now() - Start).count();

    if (Window != XCB_WINDOW_NONE && Hold) {
        std::printf("%ld\n", static_cast<long>(Child));
        std::fflush(stdout);
        for (int Character = 0; Character != '\n' && Character != EOF;)
            Character = std::getchar();
    }
    if (Window == XCB_WINDOW_NONE) {
        std::fprintf(stderr, "map-timer: %s mapped no window within %ld s\n", argv[First], TimeoutSeconds);
        kill(Child, SIGKILL);
    } else if (!SendCloseRequest(Connection, Window)) {
        kill(Child, SIGTERM); // never leave the program running
    }
    int Status = 0;
    rusage Usage{};
    wait4(Child, &Status, 0, &Usage);
    xcb_disconnect(Connection);
    if (Window == XCB_WINDOW_NONE)
        return 1;
    std::printf("%.2f %ld\n", Milliseconds, Usage.ru_maxrss);
    return WIFEXITED(Status) && WEXITSTATUS(Status) == 0 ? 0 : 1;
}
