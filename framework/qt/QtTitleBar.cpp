// The title bar of a frameless window, drawn by the style from the window's own flags.
#include "QtTitleBar.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionTitleBar>
#include <QWindow>

// Reserves a strip at the top of a window, draws the title bar there and follows the window's
// changes through an event filter. Painting and hit testing both build their description in
// Option(), read afresh from the window, so a click is judged by the layout that is drawn. A press
// on the close button is held in FPressed until the release decides.
TQtTitleBar::TQtTitleBar(QWidget &Window) : QWidget(&Window)
{
    const int Height = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    const QMargins Margins = Window.contentsMargins();
    // Adds to the top margin already there: a margin of 9 and a bar of 24 give 33, so the window's
    // layout starts below the bar.
    Window.setContentsMargins(Margins.left(), Margins.top() + Height, Margins.right(), Margins.bottom());
    setGeometry(0, 0, Window.width(), Height);
    Window.installEventFilter(this);
}

bool TQtTitleBar::eventFilter(QObject *, QEvent *Event)
{
    // No layout manages the bar, so its width must follow the window here.
    if (Event->type() == QEvent::Resize)
        resize(parentWidget()->width(), height());
    else if (Event->type() == QEvent::ActivationChange || Event->type() == QEvent::WindowTitleChange)
        update(); // an active window's bar is drawn in the active colours
    // True would keep the event from the window itself.
    return false;
}

QStyleOptionTitleBar TQtTitleBar::Option() const
{
    const QWidget *Window = parentWidget();
    QStyleOptionTitleBar Bar;
    Bar.initFrom(this);
    Bar.text = Window->windowTitle();
    Bar.icon = Window->windowIcon();
    Bar.titleBarFlags = Window->windowFlags();
    Bar.titleBarState = static_cast<int>(Window->windowState());
    Bar.subControls = QStyle::SC_TitleBarLabel | QStyle::SC_TitleBarSysMenu | QStyle::SC_TitleBarCloseButton;
    if (Window->isActiveWindow()) {
        Bar.state |= QStyle::State_Active;
        Bar.titleBarState |= QStyle::State_Active;
    }
    if (FPressed != QStyle::SC_None) {
        Bar.activeSubControls = FPressed;
        Bar.state |= QStyle::State_Sunken;
    }
    return Bar;
}

QStyle::SubControl TQtTitleBar::ControlAt(const QPoint &Point) const
{
    const QStyleOptionTitleBar Bar = Option();
    return style()->hitTestComplexControl(QStyle::CC_TitleBar, &Bar, Point, this);
}

void TQtTitleBar::paintEvent(QPaintEvent *)
{
    QPainter Painter(this);
    const QStyleOptionTitleBar Bar = Option();
    style()->drawComplexControl(QStyle::CC_TitleBar, &Bar, &Painter, this);
}

void TQtTitleBar::mousePressEvent(QMouseEvent *Event)
{
    if (Event->button() != Qt::LeftButton)
        return;
    if (ControlAt(Event->position().toPoint()) == QStyle::SC_TitleBarCloseButton) {
        FPressed = QStyle::SC_TitleBarCloseButton;
        update();
    } else
        window()->windowHandle()->startSystemMove();
}

void TQtTitleBar::mouseReleaseEvent(QMouseEvent *Event)
{
    if (Event->button() != Qt::LeftButton || FPressed == QStyle::SC_None)
        return;
    // Qt sends the release to the widget that was pressed, wherever the pointer is by then, so
    // letting go off the button cancels the close. Compared before FPressed is cleared.
    const bool Closing = ControlAt(Event->position().toPoint()) == FPressed;
    FPressed = QStyle::SC_None;
    update();
    if (Closing)
        window()->close();
}
