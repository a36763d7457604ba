/*
 * Counts QApplication's widgets, child controls included, not only top-level windows.
 */
#include "fuzz/LiveWidgets.h"

#include <QApplication>

int LiveWidgetCount() { return static_cast<int>(QApplication::allWidgets().size()); }
