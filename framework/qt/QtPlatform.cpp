// The framework's controls on Qt Widgets.
#include "QtHandle.h"

#include "framework/Forms.h"
#include "framework/Platform.h"
#include "framework/StdCtrls.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace {

QString ToQt(const AnsiString &Text) { return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size())); }

AnsiString FromQt(const QString &Text)
{
    const QByteArray Utf8 = Text.toUtf8();
    return AnsiString(Utf8.constData(), static_cast<std::size_t>(Utf8.size()));
}

// A button clicks on Enter as well as on Space while it has the focus; it is never a default
// button, so Enter elsewhere does nothing.
class TQtButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent *Event) override
    {
        if ((Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) && (Event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            click();
            return;
        }
        QPushButton::keyPressEvent(Event);
    }
};

// A form's window: closing the main form ends the application's event loop.
class TQtForm : public QWidget {
public:
    explicit TQtForm(TForm &Form) : FForm(Form) {}

protected:
    void closeEvent(QCloseEvent *Event) override
    {
        QWidget::closeEvent(Event);
        if (Event->isAccepted() && Application->MainForm() == &FForm)
            Application->Terminate();
    }

private:
    TForm &FForm;
};

// Widgets exist only inside a running application; Qt would abort the process otherwise.
template <typename TWidget, typename... TArgs>
TWidget *NewWidget(TArgs &&...Args)
{
    if (!QApplication::instance())
        throw Exception("Application->Initialize() muss vor dem ersten Fenster aufgerufen werden.");
    return new TWidget(std::forward<TArgs>(Args)...);
}

TWidgetHandlePtr Wrap(QWidget *Widget)
{
    return TWidgetHandlePtr(new TWidgetHandle{Widget});
}

QPalette::ColorRole RoleOf(TColor Color)
{
    switch (Color) {
    case clBtnFace: return QPalette::Button;
    case clWindow: return QPalette::Base;
    case clWindowText: return QPalette::WindowText;
    case clBtnText: return QPalette::ButtonText;
    default: return QPalette::NoRole;
    }
}

QColor RgbOf(TColor Color) { return QColor(Color & 0xFF, (Color >> 8) & 0xFF, (Color >> 16) & 0xFF); }

// The role a widget should paint with for Color: a system colour becomes its palette role, so that
// the user's theme decides; any other colour replaces the colour of the role in use.
QPalette::ColorRole UseColor(QWidget &Widget, TColor Color, QPalette::ColorRole CurrentRole)
{
    if (IsSystemColor(Color))
        return RoleOf(Color);
    QPalette Palette = Widget.palette();
    Palette.setColor(CurrentRole, RgbOf(Color));
    Widget.setPalette(Palette);
    return CurrentRole;
}

// Static texts grow to show their whole caption in whatever font the desktop picked.
void FitCaption(QLabel &Label) { Label.resize(Label.size().expandedTo(Label.sizeHint())); }

// A Qt exception-safe call of program code: nothing thrown may unwind through Qt's event code.
template <typename F>
void Guarded(TObject *Sender, F &&Call) noexcept
{
    try {
        Call();
    } catch (...) {
        try {
            Application->HandleException(Sender);
        } catch (...) {
            // the error box itself failed; there is nothing left to show it with
        }
    }
}

} // namespace

void TWidgetHandleDeleter::operator()(TWidgetHandle *Handle) const
{
    delete Handle->Widget.data();
    delete Handle;
}

namespace Platform {

TWidgetHandlePtr CreateEdit(TEdit &) { return Wrap(NewWidget<QLineEdit>()); }

TWidgetHandlePtr CreateButton(TButton &Control)
{
    auto *Button = NewWidget<TQtButton>();
    Button->setAutoDefault(false);
    QObject::connect(Button, &QPushButton::clicked, Button, [&Control] { Guarded(&Control, [&] { Control.Click(); }); });
    return Wrap(Button);
}

TWidgetHandlePtr CreateLabel(TLabel &)
{
    auto *Label = NewWidget<QLabel>();
    Label->setAlignment(Qt::AlignLeft | Qt::AlignTop); // captions start at the label's top-left corner
    return Wrap(Label);
}

TWidgetHandlePtr CreateForm(TForm &Control) { return Wrap(NewWidget<TQtForm>(Control)); }

void SetParent(TWidgetHandle &Handle, TWidgetHandle *Parent)
{
    Handle.Widget->setParent(Parent ? Parent->Widget.data() : nullptr);
    Handle.Widget->setVisible(Parent != nullptr); // controls are visible on their parent
}

void SetBounds(TWidgetHandle &Handle, int Left, int Top, int Width, int Height)
{
    QWidget &Widget = *Handle.Widget;
    if (Widget.isWindow()) {
        Widget.move(Left, Top); // the outer position
        Widget.resize(Width, Height);
        return;
    }
    Widget.setGeometry(Left, Top, Width, Height);
    if (auto *Label = qobject_cast<QLabel *>(&Widget))
        FitCaption(*Label);
}

AnsiString GetText(const TWidgetHandle &Handle)
{
    const QWidget *Widget = Handle.Widget;
    if (auto *Edit = qobject_cast<const QLineEdit *>(Widget))
        return FromQt(Edit->text());
    if (auto *Label = qobject_cast<const QLabel *>(Widget))
        return FromQt(Label->text());
    if (auto *Button = qobject_cast<const QAbstractButton *>(Widget))
        return FromQt(Button->text());
    return FromQt(Widget->windowTitle());
}

void SetText(TWidgetHandle &Handle, const AnsiString &Text)
{
    QWidget *Widget = Handle.Widget;
    if (auto *Edit = qobject_cast<QLineEdit *>(Widget)) {
        Edit->setText(ToQt(Text));
        Edit->setCursorPosition(0); // a long amount shows its first digits
    } else if (auto *Label = qobject_cast<QLabel *>(Widget)) {
        Label->setTextFormat(Qt::PlainText);
        Label->setText(ToQt(Text));
        FitCaption(*Label);
    } else if (auto *Button = qobject_cast<QAbstractButton *>(Widget)) {
        Button->setText(ToQt(Text));
    } else {
        Widget->setWindowTitle(ToQt(Text));
    }
}

void SetFont(TWidgetHandle &Handle, const TFont &Font)
{
    QFont QtFont(ToQt(Font.Name));
    QtFont.setStyleHint(QFont::SansSerif); // the designer's font may not exist here
    if (Font.Height != 0)
        QtFont.setPixelSize(std::abs(Font.Height));
    QtFont.setBold(Font.Bold);
    QtFont.setItalic(Font.Italic);
    QtFont.setUnderline(Font.Underline);
    QtFont.setStrikeOut(Font.StrikeOut);
    QWidget &Widget = *Handle.Widget;
    Widget.setFont(QtFont);
    Widget.setForegroundRole(UseColor(Widget, Font.Color, Widget.foregroundRole()));
}

void SetColor(TWidgetHandle &Handle, TColor Color)
{
    QWidget &Widget = *Handle.Widget;
    Widget.setBackgroundRole(UseColor(Widget, Color, Widget.backgroundRole()));
    Widget.setAutoFillBackground(Widget.isWindow());
}

void SetTabChain(const std::vector<TWinControl *> &Controls)
{
    for (std::size_t I = 1; I < Controls.size(); ++I)
        QWidget::setTabOrder(Controls[I - 1]->Handle().Widget, Controls[I]->Handle().Widget);
}

void SetTabStop(TWidgetHandle &Handle, bool TabStop)
{
    Handle.Widget->setFocusPolicy(TabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void SetFocus(TWidgetHandle &Handle) { Handle.Widget->setFocus(Qt::OtherFocusReason); }

void SetReadOnly(TWidgetHandle &Handle, bool ReadOnly)
{
    // Read-only boxes keep the focus and let the user select and copy.
    static_cast<QLineEdit *>(Handle.Widget.data())->setReadOnly(ReadOnly);
}

void SetBuddy(TWidgetHandle &Label, TWidgetHandle *Box)
{
    // Qt's accessibility names a box after the label whose buddy it is.
    static_cast<QLabel *>(Label.Widget.data())->setBuddy(Box ? Box->Widget.data() : nullptr);
}

void SetIcon(TWidgetHandle &Form, const char *const *Xpm)
{
    const QPixmap Pixmap(Xpm);
    QIcon Icon(Pixmap);
    // Twice the size without smoothing, so that a title bar at double density shows it sharp.
    Icon.addPixmap(Pixmap.scaled(Pixmap.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    Form.Widget->setWindowIcon(Icon);
    if (QApplication::windowIcon().isNull())
        QApplication::setWindowIcon(Icon); // the error box shows it too
}

void Show(TWidgetHandle &Form)
{
    Form.Widget->show();
    Form.Widget->activateWindow();
}

} // namespace Platform
