#pragma once

// The backend's edit box: a line edit whose numeric-keypad decimal key types the user's decimal
// separator, whatever the keyboard layout puts on that key, as spreadsheets do.
#include <QLineEdit>

class TQtEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent *Event) override;
};
