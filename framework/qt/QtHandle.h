#pragma once

// The Qt side of a control, for the framework's Qt code and for tests that drive real widgets.
#include "framework/Controls.h"

#include <QPointer>
#include <QWidget>

struct TWidgetHandle {
    QPointer<QWidget> Widget; // null once Qt has freed it with a parent
};

inline QWidget *WidgetOf(const TControl &Control) { return Control.Handle().Widget; }
