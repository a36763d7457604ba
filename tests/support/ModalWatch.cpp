#include "ModalWatch.h"

#include <QApplication>
#include <QMessageBox>

#include <gtest/gtest.h>

TModalWatch::TModalWatch()
{
    FTimer.setInterval(20);
    QObject::connect(&FTimer, &QTimer::timeout, [this] { Check(); });
    FTimer.start();
}

TModalWatch::~TModalWatch() = default;

void TModalWatch::Check()
{
    QWidget *Modal = QApplication::activeModalWidget();
    if (!Modal)
        return;
    const auto *Box = qobject_cast<QMessageBox *>(Modal);
    const QString Text = Box ? Box->text() : Modal->windowTitle();
    if (FExpecting) {
        ++FBoxes;
        FText = Text;
    } else {
        ADD_FAILURE() << "unexpected modal box: " << Text.toStdString();
    }
    Modal->close();
}

std::optional<QString> TModalWatch::TextOfBoxOpenedBy(const std::function<void()> &Action)
{
    FExpecting = true;
    FBoxes = 0;
    FText.clear();
    Action();
    FExpecting = false;
    EXPECT_LE(FBoxes, 1) << "more than one box opened";
    return FBoxes > 0 ? std::optional(FText) : std::nullopt;
}
