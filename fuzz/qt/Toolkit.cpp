/*
 * Selects Qt's offscreen platform, which must precede QApplication, and counts widgets.
 */
#include "fuzz/Toolkit.h"

#include <QApplication>

void UseOffscreenPlatform() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

int LiveWidgetCount() { return static_cast<int>(QApplication::allWidgets().size()); }
