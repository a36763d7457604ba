// The widgets that exist on Qt: every QWidget is in the application's list until it is deleted.
#include "tests/support/Leftovers.h"

#include "framework/qt/QtHandle.h"

#include <QApplication>

std::vector<std::string> LeftoverWidgets()
{
    // A widget whose deletion is only scheduled goes now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::vector<std::string> Found;
    for (const QWidget *Widget : QApplication::allWidgets()) {
        // Qt's widget for a whole screen, made when something first asks about the screens, and
        // kept by Qt for as long as the screen is there.
        if (Widget->windowType() == Qt::Desktop)
            continue;
        // Appended piece by piece: GCC 12 at -O3 takes a C string put before a temporary
        // std::string for an overlapping copy (-Wrestrict, a false positive).
        std::string Line = Widget->metaObject()->className();
        if (const TWidgetHandle *Handle = HandleOf(Widget)) {
            Line += " of ";
            Line += Handle->Control().Name();
        } else if (!Widget->objectName().isEmpty()) {
            Line += ' ';
            Line += Widget->objectName().toStdString();
        }
        Found.push_back(Line);
    }
    return Found;
}
