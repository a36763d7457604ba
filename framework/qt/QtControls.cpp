// The framework's controls on Qt Widgets.
#include "QtEdit.h"
#include "QtHandle.h"
#include "QtText.h"

#include "framework/Forms.h"
#include "framework/Platform.h"
#include "framework/StdCtrls.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QValidator>
#include <QWindow>

#include <optional>

namespace {

// A button clicks on Enter as well as on Space while it has the focus; it is never a default
// button, so Enter elsewhere does nothing.
class TQtButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent *Event) override
    {
        if ((Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) &&
            (Event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            click();
            return;
        }
        QPushButton::keyPressEvent(Event);
    }
};

// Refuses a change that would make the box longer than the limit: the box keeps its text, where
// QLineEdit's maximum length would cut a paste silently. The message follows once the key or the
// paste has been handled, one for each refusal.
class TLengthValidator : public QValidator {
public:
    TLengthValidator(TEdit &Edit, QObject *Parent) : QValidator(Parent), FEdit(Edit) {}

    State validate(QString &Text, int &) const override
    {
        if (Text.size() <= Platform::EditTextLimit)
            return Acceptable;
        if (!FRefusalPending) {
            FRefusalPending = true;
            QMetaObject::invokeMethod(
                const_cast<TLengthValidator *>(this),
                [this] {
                    FRefusalPending = false;
                    Framework::RunEventHandler(&FEdit, Framework::RaiseTextTooLong);
                },
                Qt::QueuedConnection);
        }
        return Invalid;
    }

private:
    TEdit &FEdit;
    mutable bool FRefusalPending = false;
};

// A form's window: the framework hears when the user closes it, and its designed size is its
// outer size, frame included.
class TQtForm : public QWidget {
public:
    explicit TQtForm(TForm &Form) : QWidget(nullptr, Qt::Window), FForm(Form) {}

    // Sizes the client area to Size less the frame as far as it is known now, and once more when
    // the window is first on the screen after this: only then does a window manager on X tell its
    // frame, while Wayland and the offscreen platform know theirs once the window is made.
    void SetOuterSize(const QSize &Size)
    {
        FOuterSize = Size;
        ApplyOuterSize();
    }

protected:
    bool event(QEvent *Event) override
    {
        if (Event->type() == QEvent::WinIdChange && windowHandle())
            windowHandle()->installEventFilter(this); // to hear when the window is on the screen
        return QWidget::event(Event);
    }
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Event->type() == QEvent::Expose && FOuterSize)
            ApplyOuterSize();
        return QWidget::eventFilter(Watched, Event);
    }
    void closeEvent(QCloseEvent *Event) override
    {
        QWidget::closeEvent(Event);
        if (Event->isAccepted())
            Framework::FormClosed(FForm);
    }

private:
    // The client area is never smaller than its controls reach, so that a frame taller than the
    // designer's leaves none of them cut off; the frame then grows beyond the outer size.
    void ApplyOuterSize()
    {
        const QMargins Frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        const QRect Controls = childrenRect();
        resize((*FOuterSize - QSize(Frame.left() + Frame.right(), Frame.top() + Frame.bottom()))
                   .expandedTo(QSize(Controls.x() + Controls.width(), Controls.y() + Controls.height())));
        if (windowHandle() && windowHandle()->isExposed())
            FOuterSize.reset(); // the frame is known: a later resize is the user's
    }

    TForm &FForm;
    std::optional<QSize> FOuterSize; // the size to give the frame until it is known
};

// A static text whose caption stays plain text. With a buddy, QLabel takes an
// ampersand for a mnemonic, so each one is shown doubled then.
class TQtLabel : public QLabel {
public:
    TQtLabel()
    {
        setAlignment(Qt::AlignLeft | Qt::AlignTop); // captions start at the label's top-left corner
        setTextFormat(Qt::PlainText);
    }
    const QString &Caption() const { return FCaption; }
    void SetCaption(const QString &Caption)
    {
        FCaption = Caption;
        ShowCaption();
    }
    void SetBox(QWidget *Box)
    {
        setBuddy(Box);
        ShowCaption();
    }

private:
    void ShowCaption() { setText(buddy() ? QString(FCaption).replace('&', "&&") : FCaption); }
    QString FCaption;
};

// Screen readers see a form as a window named after its title; Qt's default for a plain widget
// is an unnamed pane.
QAccessibleInterface *FormAccessible(const QString &, QObject *Object)
{
    auto *Widget = qobject_cast<QWidget *>(Object);
    const TWidgetHandle *Handle = HandleOf(Widget);
    if (!Handle || !Handle->Is<TForm>())
        return nullptr;
    return new QAccessibleWidget(Widget, QAccessible::Window);
}

const char *const HandleProperty = "zahlsumme.handle";

template <typename TWidget, typename TMade, typename... TArgs>
TWidgetHandlePtr NewHandle(TMade &Control, TArgs &&...Args)
{
    TWidgetHandlePtr Handle(new TWidgetHandle(Control, new TWidget(std::forward<TArgs>(Args)...)));
    Handle->Widget->setProperty(HandleProperty, QVariant::fromValue(static_cast<void *>(Handle.get())));
    return Handle;
}

QPalette::ColorRole RoleOf(TColor Color)
{
    switch (Color) {
    case clBtnFace:
        return QPalette::Button;
    case clWindow:
        return QPalette::Base;
    case clWindowText:
        return QPalette::WindowText;
    case clBtnText:
        return QPalette::ButtonText;
    default:
        return QPalette::NoRole;
    }
}

QColor RgbOf(TColor Color) { return QColor(RedOf(Color), GreenOf(Color), BlueOf(Color)); }

// The role a widget should paint with for Color: a system colour becomes its palette role, so that
// the user's theme decides; any other colour becomes the colour of Role in the widget's palette.
QPalette::ColorRole UseColor(QWidget &Widget, TColor Color, QPalette::ColorRole Role)
{
    if (IsSystemColor(Color))
        return RoleOf(Color);
    QPalette Palette = Widget.palette();
    Palette.setColor(Role, RgbOf(Color));
    Widget.setPalette(Palette);
    return Role;
}

template <typename T>
QWidget &WidgetOfKind(const TWidgetHandle &Handle)
{
    Handle.RequireKind<T>();
    return *Handle.Widget;
}

} // namespace

QLineEdit *TWidgetHandle::Edit() const { return Is<TEdit>() ? static_cast<QLineEdit *>(Widget.data()) : nullptr; }
QPushButton *TWidgetHandle::Button() const
{
    return Is<TButton>() ? static_cast<QPushButton *>(Widget.data()) : nullptr;
}
QLabel *TWidgetHandle::Label() const { return Is<TLabel>() ? static_cast<QLabel *>(Widget.data()) : nullptr; }

TWidgetHandle *HandleOf(const QWidget *Widget)
{
    return Widget ? static_cast<TWidgetHandle *>(Widget->property(HandleProperty).value<void *>()) : nullptr;
}

void TWidgetHandleDeleter::operator()(TWidgetHandle *Handle) const
{
    delete Handle->Widget.data();
    delete Handle;
}

namespace Platform {

TWidgetHandlePtr CreateEdit(TEdit &Control)
{
    auto Handle = NewHandle<TQtEdit>(Control);
    // Up to the limit the box holds whatever a paste brings, line breaks included, so that the
    // calculation sees exactly the text shown.
    Handle->Edit()->setValidator(new TLengthValidator(Control, Handle->Edit()));
    return Handle;
}

TWidgetHandlePtr CreateButton(TButton &Control)
{
    auto Handle = NewHandle<TQtButton>(Control);
    QPushButton *Button = Handle->Button();
    Button->setAutoDefault(false);
    QObject::connect(Button, &QPushButton::clicked, Button,
                     [&Control] { Framework::RunEventHandler(&Control, [&] { Control.Click(); }); });
    return Handle;
}

TWidgetHandlePtr CreateLabel(TLabel &Control)
{
    auto Handle = NewHandle<TQtLabel>(Control);
    SetColor(*Handle, clBtnFace); // a label paints its own colour, as on a form of another colour
    return Handle;
}

TWidgetHandlePtr CreateForm(TForm &Control)
{
    QAccessible::installFactory(FormAccessible); // Qt keeps a factory only once
    return NewHandle<TQtForm>(Control, Control);
}

void SetParent(TWidgetHandle &Handle, TWidgetHandle *Parent)
{
    Handle.Widget->setParent(Parent ? Parent->Widget.data() : nullptr);
    Handle.Widget->setVisible(Parent != nullptr); // controls are visible on their parent
}

void SetBounds(TWidgetHandle &Handle, int Left, int Top, int Width, int Height)
{
    QWidget &Widget = *Handle.Widget;
    if (Handle.Is<TForm>()) {
        Widget.move(Left, Top); // the outer position
        static_cast<TQtForm &>(Widget).SetOuterSize(QSize(Width, Height));
        return;
    }
    Widget.setGeometry(Left, Top, Width, Height);
}

AnsiString GetText(const TWidgetHandle &Handle)
{
    if (QLineEdit *Edit = Handle.Edit())
        return FromQt(Edit->text());
    if (QPushButton *Button = Handle.Button())
        return FromQt(Button->text());
    if (QLabel *Label = Handle.Label())
        return FromQt(static_cast<TQtLabel *>(Label)->Caption());
    return FromQt(Handle.Widget->windowTitle());
}

void SetText(TWidgetHandle &Handle, const AnsiString &Text)
{
    if (QLineEdit *Edit = Handle.Edit()) {
        const QString QtText = ToQt(Text);
        if (QtText.size() > EditTextLimit)
            Framework::RaiseTextTooLong();
        Edit->setText(QtText);
        Edit->setCursorPosition(0); // a long amount shows its first digits
    } else if (QPushButton *Button = Handle.Button()) {
        Button->setText(ToQt(Text));
    } else if (QLabel *Label = Handle.Label()) {
        static_cast<TQtLabel *>(Label)->SetCaption(ToQt(Text));
    } else {
        Handle.Widget->setWindowTitle(ToQt(Text));
    }
}

void SetFont(TWidgetHandle &Handle, const TFont &Font)
{
    QFont QtFont(ToQt(Font.Name));
    if (Font.Height != 0)
        QtFont.setPixelSize(std::abs(Font.Height));
    QtFont.setBold(Font.Bold);
    QtFont.setItalic(Font.Italic);
    QtFont.setUnderline(Font.Underline);
    QtFont.setStrikeOut(Font.StrikeOut);
    QWidget &Widget = *Handle.Widget;
    Widget.setFont(QtFont);
    // A form draws no text, and the framework gives its controls their fonts; a button's text keeps
    // the desktop's colour, as a Windows push button's does.
    if (Handle.Is<TForm>() || Handle.Is<TButton>())
        return;

    // The role the widget draws its text in by itself (a box's Text, a label's WindowText), asked
    // afresh: a system colour given before has put its own role in place.
    Widget.setForegroundRole(QPalette::NoRole);
    Widget.setForegroundRole(UseColor(Widget, Font.Color, Widget.foregroundRole()));
}

void SetColor(TWidgetHandle &Handle, TColor Color)
{
    QWidget &Widget = *Handle.Widget;
    // A colour of its own goes into a role that the children, whose palettes inherit it, do not
    // fill with: a box's base, or the window of a form or label, whose labels fill with the
    // button face.
    const QPalette::ColorRole Own = Handle.Is<TEdit>() ? QPalette::Base : QPalette::Window;
    Widget.setBackgroundRole(UseColor(Widget, Color, Own));
    // Forms and labels paint their own colour; an edit box and a button paint what their style
    // makes of the colour.
    Widget.setAutoFillBackground(Handle.Is<TForm>() || Handle.Is<TLabel>());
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

void SetReadOnly(TWidgetHandle &Edit, bool ReadOnly)
{
    // Read-only boxes keep the focus and let the user select and copy.
    static_cast<QLineEdit &>(WidgetOfKind<TEdit>(Edit)).setReadOnly(ReadOnly);
}

void SetBuddy(TWidgetHandle &Label, TWidgetHandle *Box)
{
    // Qt's accessibility names a box after the label whose buddy it is.
    static_cast<TQtLabel &>(WidgetOfKind<TLabel>(Label)).SetBox(Box ? Box->Widget.data() : nullptr);
}

void FitCaption(TWidgetHandle &Label)
{
    // Grows to show the whole caption in whatever font the desktop picked.
    QWidget &Widget = WidgetOfKind<TLabel>(Label);
    Widget.resize(Widget.size().expandedTo(Widget.sizeHint()));
}

void SetIcon(TWidgetHandle &Form, const TIcon &Icon)
{
    QImage Image(Icon.Width, Icon.Height, QImage::Format_ARGB32);
    for (int Row = 0; Row < Icon.Height; ++Row)
        for (int Column = 0; Column < Icon.Width; ++Column)
            Image.setPixel(Column, Row, Icon.Pixels[static_cast<std::size_t>(Row * Icon.Width + Column)]);
    const QPixmap Pixmap = QPixmap::fromImage(Image);
    QIcon QtIcon(Pixmap);
    // Twice the size without smoothing, so that a title bar at double density shows it sharp.
    QtIcon.addPixmap(Pixmap.scaled(Pixmap.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    WidgetOfKind<TForm>(Form).setWindowIcon(QtIcon);
    if (QApplication::windowIcon().isNull())
        QApplication::setWindowIcon(QtIcon); // the error box shows it too
}

void Show(TWidgetHandle &Form)
{
    Form.Widget->show();
    Form.Widget->activateWindow();
}

} // namespace Platform
