#pragma once

// Which of Qt's platforms the program will run on, found out before Qt starts: Qt aborts the
// process when the platform it picks cannot be reached, after printing its own English lines.
#include <QByteArray>

struct xcb_connection_t;

// The platform to start Qt with: the first entry of QT_QPA_PLATFORM that can be reached or, when
// it is unset, Wayland when its compositor answers and its plugin is installed, else the X
// display. The X connection that proved the display works stays open while this lives: an X
// server without clients resets itself when the last one leaves, and refuses the next one for a
// moment, which would be Qt's.
class TReachablePlatform {
public:
    // Raises Exception with a German message when no platform can be reached.
    TReachablePlatform();
    ~TReachablePlatform();
    TReachablePlatform(const TReachablePlatform &) = delete;
    TReachablePlatform &operator=(const TReachablePlatform &) = delete;

    const QByteArray &Name() const { return FName; }

private:
    QByteArray FName;
    xcb_connection_t *FXConnection = nullptr;
};
