#pragma once

// The Qt side of a control, for the framework's Qt code and for tests that drive real widgets.
#include "framework/ControlOfKind.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// The control this widget shows, with its kind (TControlOfKind), and the widget.
struct TWidgetHandle : TControlOfKind {
    template <typename T>
    TWidgetHandle(T &Made, QWidget *Widget) : TControlOfKind(Made), Widget(Widget)
    {}

    QPointer<QWidget> Widget; // null once Qt has freed it with a parent

    // The widget as the class it was made as, or nullptr for a control of another kind.
    QLineEdit *Edit() const;
    QPushButton *Button() const;
    QLabel *Label() const;
};

inline QWidget *WidgetOf(const TControl &Control) { return Control.Handle().Widget; }

// The handle that Widget was made for, or nullptr for a widget of Qt's own.
TWidgetHandle *HandleOf(const QWidget *Widget);
