#include "QtDisplay.h"

#include "runtime/Exception.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QLibraryInfo>
#include <QPluginLoader>

#include <xcb/xcb.h>

#include <cstdarg>
#include <optional>

namespace {

using TReason = std::optional<AnsiString>; // why a platform cannot be used; none: it can

AnsiString Text(const QByteArray &Bytes)
{
    return AnsiString(Bytes.constData(), static_cast<std::size_t>(Bytes.size()));
}

AnsiString Unavailable(const QByteArray &Name)
{
    return "Die grafische Oberfläche „" + Text(Name) + "“ aus QT_QPA_PLATFORM ist nicht verfügbar.";
}

// On success, Connection is the open connection to the display.
TReason WhyNotX(xcb_connection_t *&Connection)
{
    const QByteArray Display = qgetenv("DISPLAY");
    if (Display.isEmpty())
        return "Keine grafische Anzeige gefunden: DISPLAY ist nicht gesetzt.";
    Connection = xcb_connect(Display.constData(), nullptr);
    if (xcb_connection_has_error(Connection) == 0)
        return std::nullopt;
    xcb_disconnect(Connection);
    Connection = nullptr;
    return "Die grafische Anzeige „" + Text(Display) + "“ lässt sich nicht öffnen.";
}

// Qt finds platform plugins by the keys in their metadata, in these folders.
bool PluginInstalled(const QByteArray &Name)
{
    QStringList Folders;
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM_PLUGIN_PATH"))
        Folders << qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    for (const QString &Path : qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts))
        Folders << Path + "/platforms";
    Folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms";
    for (const QString &Folder : Folders)
        for (const QFileInfo &File : QDir(Folder).entryInfoList(QDir::Files)) {
            const QJsonObject Meta = QPluginLoader(File.absoluteFilePath()).metaData().value("MetaData").toObject();
            for (const QJsonValue Key : Meta.value("Keys").toArray())
                if (Key.toString().compare(QString::fromUtf8(Name), Qt::CaseInsensitive) == 0)
                    return true;
        }
    return false;
}

// The compositor's name as the messages show it: Wayland's own default when none is named.
QByteArray WaylandName()
{
    const QByteArray Name = qgetenv("WAYLAND_DISPLAY");
    return Name.isEmpty() ? "wayland-0" : Name;
}

// The Wayland client library is asked exactly as Qt's plugin will ask it: WAYLAND_DISPLAY as a
// name in XDG_RUNTIME_DIR or as an absolute path, "wayland-0" when unset. It is loaded only
// for this question, and its complaints are kept off standard error.
TReason WhyNotWaylandCompositor()
{
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return std::nullopt; // a socket handed over by the compositor that started the program
    const TReason Unreachable = "Die Wayland-Anzeige „" + Text(WaylandName()) + "“ lässt sich nicht öffnen.";
    QLibrary Client("wayland-client", 0);
    using TConnect = void *(*)(const char *);
    using TDisconnect = void (*)(void *);
    using TLogHandler = void (*)(const char *, va_list);
    using TSetLogHandler = void (*)(TLogHandler);
    auto Connect = reinterpret_cast<TConnect>(Client.resolve("wl_display_connect"));
    auto Disconnect = reinterpret_cast<TDisconnect>(Client.resolve("wl_display_disconnect"));
    auto SetLogHandler = reinterpret_cast<TSetLogHandler>(Client.resolve("wl_log_set_handler_client"));
    if (!Connect || !Disconnect || !SetLogHandler)
        return Unreachable;
    SetLogHandler([](const char *, va_list) {});
    void *Display = Connect(nullptr);
    if (!Display)
        return Unreachable;
    Disconnect(Display);
    return std::nullopt;
}

// Qt's own choice in a Wayland session: its plugin, which Debian packages apart, and the compositor.
TReason WhyNotWayland()
{
    if (!PluginInstalled("wayland"))
        return "Die Wayland-Anzeige „" + Text(WaylandName()) +
               "“ lässt sich nicht nutzen: Die Wayland-Unterstützung fehlt (Paket qt6-wayland).";
    return WhyNotWaylandCompositor();
}

TReason WhyNot(const QByteArray &Entry, xcb_connection_t *&XConnection)
{
    const QByteArray Name = Entry.split(':').first(); // options follow a colon: "xcb:nograb"
    if (Name == "xcb")
        return WhyNotX(XConnection);
    if (Name == "offscreen" || Name == "minimal")
        return std::nullopt;
    if (!PluginInstalled(Name))
        return Unavailable(Name);
    if (Name.startsWith("wayland"))
        return WhyNotWaylandCompositor();
    return std::nullopt;
}

} // namespace

TReachablePlatform::TReachablePlatform()
{
    const QByteArray Chosen = qgetenv("QT_QPA_PLATFORM");
    if (!Chosen.isEmpty()) {
        // Entries are tried in order, as Qt does; the first one's reason is the user's concern.
        TReason First;
        for (const QByteArray &Entry : Chosen.split(';')) {
            if (Entry.isEmpty())
                continue;
            const TReason Reason = WhyNot(Entry, FXConnection);
            if (!Reason) {
                FName = Entry;
                return;
            }
            if (!First)
                First = Reason;
        }
        throw Exception(First ? *First : Unavailable(Chosen));
    }
    // A WAYLAND_DISPLAY left over in an ssh or sudo shell must not stop a working X display;
    // without any X display named, why Wayland does not work is the user's concern.
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY")) {
        const TReason Reason = WhyNotWayland();
        if (!Reason) {
            FName = "wayland";
            return;
        }
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            throw Exception(*Reason);
    }
    if (const TReason Reason = WhyNotX(FXConnection))
        throw Exception(*Reason);
    FName = "xcb";
}

TReachablePlatform::~TReachablePlatform()
{
    if (FXConnection)
        xcb_disconnect(FXConnection);
}
