#pragma once

// The title bar that a frameless window draws itself: the style draws the title and only the
// buttons that the window's flags ask for, a click on the close button closes the window, and a
// drag anywhere else moves it, through the desktop as its own title bar would.
#include <QStyle>
#include <QWidget>

class QStyleOptionTitleBar;

class TQtTitleBar : public QWidget {
public:
    // Lies along the top of Window, which makes room for it below its top edge.
    explicit TQtTitleBar(QWidget &Window);

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void paintEvent(QPaintEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;

private:
    QStyleOptionTitleBar Option() const;
    QStyle::SubControl ControlAt(const QPoint &Point) const;

    QStyle::SubControl FPressed = QStyle::SC_None;
};
