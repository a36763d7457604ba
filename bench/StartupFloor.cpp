// The toolkit's floor for start-up: the least Qt 6 Widgets window of the same size, with one edit
// box, one button and one label, written directly against Qt.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication App(argc, argv);
    QWidget Window;
    Window.setWindowTitle("Floor");
    Window.resize(429, 321);
    QLabel Label("Warenwert", &Window);
    Label.move(32, 48);
    QLineEdit Edit(&Window);
    Edit.setGeometry(144, 48, 201, 21);
    QPushButton Button("Berechne", &Window);
    Button.setGeometry(144, 96, 201, 41);
    Window.show();
    return QApplication::exec();
}
