// Which platform start-up picks for the environment it finds, and the German line when none
// works. Only environments whose answer does not depend on this machine's displays.
#include "framework/qt/QtDisplay.h"
#include "runtime/Exception.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const char *const Variables[] = {
    "QT_QPA_PLATFORM", "DISPLAY",        "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM_PLUGIN_PATH",
    "QT_PLUGIN_PATH",  "XDG_RUNTIME_DIR"};

// Sets the variables of one case and puts the test process's own back afterwards.
class TEnvironment {
public:
    explicit TEnvironment(const std::map<const char *, const char *> &Values)
    {
        for (const char *Name : Variables) {
            if (qEnvironmentVariableIsSet(Name))
                FSaved[Name] = qgetenv(Name);
            qunsetenv(Name);
        }
        for (const auto &[Name, Value] : Values)
            qputenv(Name, Value);
    }
    ~TEnvironment()
    {
        for (const char *Name : Variables)
            qunsetenv(Name);
        for (const auto &[Name, Value] : FSaved)
            qputenv(Name, Value);
    }

private:
    std::map<const char *, QByteArray> FSaved;
};

struct TPlatformCase {
    const char *What;
    std::map<const char *, const char *> Environment;
    const char *Platform; // nullptr: refused with Message
    const char *Message;
};

void PrintTo(const TPlatformCase &Case, std::ostream *Out) { *Out << Case.What; }

class ReachablePlatform : public ::testing::TestWithParam<TPlatformCase> {};

// What Run writes to standard error, read from a temporary file put in its place meanwhile.
std::string StandardErrorOf(const std::function<void()> &Run)
{
    std::fflush(stderr);
    const std::unique_ptr<FILE, int (*)(FILE *)> File(std::tmpfile(), std::fclose);
    const int Saved = dup(STDERR_FILENO);
    dup2(fileno(File.get()), STDERR_FILENO);
    Run();
    std::fflush(stderr);
    dup2(Saved, STDERR_FILENO);
    close(Saved);
    std::rewind(File.get());
    std::string Written;
    for (int Character; (Character = std::fgetc(File.get())) != EOF;)
        Written += static_cast<char>(Character);
    return Written;
}

// The German line is the caller's to print: the choice itself writes nothing, nor do the libraries
// it asks (the Wayland library complains of a missing XDG_RUNTIME_DIR, unset in these cases).
TEST_P(ReachablePlatform, IsTheFirstThatWorksOrTheGermanLine)
{
    const TPlatformCase &Case = GetParam();
    const TEnvironment Environment(Case.Environment);
    std::optional<QByteArray> Picked;
    AnsiString Message;
    const std::string Written = StandardErrorOf([&] {
        try {
            Picked = TReachablePlatform().Name();
        } catch (const Exception &E) {
            Message = E.Message();
        }
    });
    if (Case.Platform)
        EXPECT_EQ(Picked, std::optional<QByteArray>(Case.Platform)) << Message;
    else
        EXPECT_EQ(Message, Case.Message);
    EXPECT_EQ(Written, "");
}

// The open file descriptors of this process.
int OpenDescriptors()
{
    const std::unique_ptr<DIR, int (*)(DIR *)> Folder(opendir("/proc/self/fd"), closedir);
    int Count = 0;
    while (readdir(Folder.get()))
        ++Count;
    return Count;
}

// A display that answers and then shuts the connection, as an X server that refuses a client
// does: the choice says so, and closes its end of the connection again.
TEST(ReachablePlatformRefused, ByTheDisplayLeavesNoConnectionOpen)
{
    const int Listening = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(Listening, 0);
    sockaddr_in Address{};
    Address.sin_family = AF_INET;
    Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int Display = 0; // X listens on TCP port 6000 + the display's number
    for (Display = 60; Display < 100; ++Display) {
        Address.sin_port = htons(static_cast<uint16_t>(6000 + Display));
        if (bind(Listening, reinterpret_cast<const sockaddr *>(&Address), sizeof Address) == 0)
            break;
    }
    ASSERT_LT(Display, 100) << "no free port for a display";
    ASSERT_EQ(listen(Listening, 1), 0);
    std::thread Refuser([Listening] {
        const int Client = accept(Listening, nullptr, nullptr);
        if (Client >= 0)
            close(Client);
    });
    const std::string Name = "127.0.0.1:" + std::to_string(Display);
    const int Before = OpenDescriptors();
    AnsiString Message;
    {
        const TEnvironment Environment({{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", Name.c_str()}});
        try {
            TReachablePlatform().Name();
        } catch (const Exception &E) {
            Message = E.Message();
        }
    }
    Refuser.join();
    EXPECT_EQ(Message, "Die grafische Anzeige „" + Name + "“ lässt sich nicht öffnen.");
    EXPECT_EQ(OpenDescriptors(), Before);
    close(Listening);
}

// No X server listens on display 4711, and no compositor at the Wayland name "stale-0"; Qt's
// Wayland plugin is installed (scripts/install-deps).
// One case a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Environments, ReachablePlatform, ::testing::Values(
    TPlatformCase{"nothing set", {}, nullptr, "Keine grafische Anzeige gefunden: DISPLAY ist nicht gesetzt."},
    TPlatformCase{"a stale Wayland name without X", {{"WAYLAND_DISPLAY", "stale-0"}}, nullptr,
                  "Die Wayland-Anzeige „stale-0“ lässt sich nicht öffnen."},
    TPlatformCase{"a stale Wayland name and an unreachable X display", {{"WAYLAND_DISPLAY", "stale-0"}, {"DISPLAY", ":4711"}},
                  nullptr, "Die grafische Anzeige „:4711“ lässt sich nicht öffnen."},
    TPlatformCase{"X chosen without a display", {{"QT_QPA_PLATFORM", "xcb"}}, nullptr,
                  "Keine grafische Anzeige gefunden: DISPLAY ist nicht gesetzt."},
    TPlatformCase{"X chosen with an unreachable display", {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":4711"}}, nullptr,
                  "Die grafische Anzeige „:4711“ lässt sich nicht öffnen."},
    TPlatformCase{"an unknown platform", {{"QT_QPA_PLATFORM", "nosuchplatform"}}, nullptr,
                  "Die grafische Oberfläche „nosuchplatform“ aus QT_QPA_PLATFORM ist nicht verfügbar."},
    TPlatformCase{"an empty list", {{"QT_QPA_PLATFORM", ";"}}, nullptr,
                  "Die grafische Oberfläche „;“ aus QT_QPA_PLATFORM ist nicht verfügbar."},
    TPlatformCase{"the first failing entry of a list is the one named", {{"QT_QPA_PLATFORM", "nosuchplatform;xcb"}}, nullptr,
                  "Die grafische Oberfläche „nosuchplatform“ aus QT_QPA_PLATFORM ist nicht verfügbar."},
    TPlatformCase{"offscreen", {{"QT_QPA_PLATFORM", "offscreen"}}, "offscreen", ""},
    TPlatformCase{"the first entry that works, with its options", {{"QT_QPA_PLATFORM", "xcb;nosuchplatform;minimal:enable_fonts"}, {"DISPLAY", ":4711"}},
                  "minimal:enable_fonts", ""},
    TPlatformCase{"an installed plugin", {{"QT_QPA_PLATFORM", "vnc"}}, "vnc", ""},
    // A compositor that starts the program hands it a connected socket; no fd 99 is open here, so
    // asking the Wayland library to connect through it would fail.
    TPlatformCase{"Wayland chosen with a stale name", {{"QT_QPA_PLATFORM", "wayland-egl"}, {"WAYLAND_DISPLAY", "stale-0"}}, nullptr,
                  "Die Wayland-Anzeige „stale-0“ lässt sich nicht öffnen."},
    TPlatformCase{"Wayland through a socket handed over", {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_SOCKET", "99"}}, "wayland", ""},
    // The probe plugin, only in a folder of the test build's own (tests/framework/qt/CMakeLists.txt).
    TPlatformCase{"a plugin only in QT_QPA_PLATFORM_PLUGIN_PATH", {{"QT_QPA_PLATFORM", "zahlsummeprobe"}, {"QT_QPA_PLATFORM_PLUGIN_PATH", ZAHLSUMME_PROBE_PLUGINS "/platforms"}}, "zahlsummeprobe", ""},
    TPlatformCase{"a plugin only in a folder of QT_PLUGIN_PATH", {{"QT_QPA_PLATFORM", "zahlsummeprobe"}, {"QT_PLUGIN_PATH", "/nonexistent:" ZAHLSUMME_PROBE_PLUGINS}}, "zahlsummeprobe", ""},
    TPlatformCase{"that plugin without its folder named", {{"QT_QPA_PLATFORM", "zahlsummeprobe"}}, nullptr,
                  "Die grafische Oberfläche „zahlsummeprobe“ aus QT_QPA_PLATFORM ist nicht verfügbar."}));
// clang-format on

} // namespace
