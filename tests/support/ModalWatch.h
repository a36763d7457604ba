#pragma once

// Watches for modal boxes while a test runs, so that a box never hangs a test: an expected box
// is read and closed; any other box fails the test and is closed too.
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

class TModalWatch {
public:
    TModalWatch();
    ~TModalWatch();

    // Runs Action and returns the text of the one modal box it opened, or nothing if none opened.
    std::optional<QString> TextOfBoxOpenedBy(const std::function<void()> &Action);

private:
    void Check();
    QTimer FTimer;
    bool FExpecting = false;
    int FBoxes = 0;
    QString FText;
};

// Lets test failures show Qt strings as text.
#include <ostream>
inline void PrintTo(const QString &Text, std::ostream *Out) { *Out << '"' << Text.toStdString() << '"'; }
