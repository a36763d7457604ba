#include "QtEdit.h"
#include "QtText.h"

#include "framework/Platform.h"

#include <QKeyEvent>

namespace {

// The keypad's decimal key: the point of a US layout (KP_Decimal), the comma of a German one
// (KP_Separator). Shift may be part of how the layout reaches it; Ctrl, Alt and Meta make a
// shortcut of it, which stays the toolkit's.
bool IsKeypadDecimal(const QKeyEvent &Event)
{
    const Qt::KeyboardModifiers Modifiers = Event.modifiers();
    return (Modifiers & Qt::KeypadModifier) &&
           !(Modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
           (Event.key() == Qt::Key_Period || Event.key() == Qt::Key_Comma);
}

} // namespace

void TQtEdit::keyPressEvent(QKeyEvent *Event)
{
    // insert() would change a read-only box too; there the key does what any typed key does.
    if (IsKeypadDecimal(*Event) && !isReadOnly()) {
        insert(ToQt(Framework::KeypadDecimalText())); // replaces the selection, undoably
        Event->accept();
        return;
    }
    QLineEdit::keyPressEvent(Event);
}
