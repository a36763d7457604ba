// The modal watch on Qt: a timer, which the box's own event loop runs too, finds the open modal
// box, reads it (its message, how its label laid the message out, its icon, flags, owner and
// place), and closes it.
#include "tests/support/Driver.h"

#include "framework/qt/QtHandle.h"
#include "framework/qt/QtText.h"

#include <QApplication>
#include <QGlyphRun>
#include <QLabel>
#include <QMessageBox>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace Driver {

namespace {

constexpr char16_t LeftToRightMark = 0x200E;

// One character of a laid-out line and where its glyphs start.
struct TPlaced {
    qreal Left = 0;
    QString Character;
};

// The characters of Line in the order they stand from left to right, without those of no width;
// those drawn as the font's empty box (glyph 0, which Qt draws when no font has the character) go
// to WithoutGlyph too.
void ReadLine(const QTextLine &Line, const QString &Text, QString &LeftToRight, QString &WithoutGlyph)
{
    std::vector<TPlaced> Placed;
    const int End = Line.textStart() + Line.textLength();
    for (int Start = Line.textStart(); Start < End;) {
        const int Length = Text[Start].isHighSurrogate() && Start + 1 < End ? 2 : 1;
        const QString Character = Text.mid(Start, Length);
        qreal Left = 0, Width = 0;
        bool Missing = false;
        bool First = true;
        for (const QGlyphRun &Run : Line.glyphRuns(Start, Length)) {
            const QRectF Box = Run.boundingRect();
            Left = First ? Box.left() : std::min(Left, Box.left());
            Width += Box.width();
            First = false;
            const QList<quint32> Glyphs = Run.glyphIndexes();
            Missing = Missing || std::find(Glyphs.begin(), Glyphs.end(), 0u) != Glyphs.end();
        }
        if (Missing)
            WithoutGlyph += Character;
        if (Width > 0)
            Placed.push_back({Left, Character});
        Start += Length;
    }
    std::stable_sort(Placed.begin(), Placed.end(), [](const TPlaced &A, const TPlaced &B) { return A.Left < B.Left; });
    for (const TPlaced &Each : Placed)
        LeftToRight += Each.Character;
}

// How the box's label drew the message: the label lays out plain text in a document of its own.
TDrawnMessage DrawingOf(const QMessageBox &Box)
{
    const auto *Label = Box.findChild<QLabel *>("qt_msgbox_label");
    const auto *Document = Label ? Label->findChild<QTextDocument *>() : nullptr;
    if (!Document) {
        ADD_FAILURE() << "the box's message is not laid out in a document";
        return {};
    }
    QStringList Lines;
    QString WithoutGlyph;
    for (QTextBlock Block = Document->begin(); Block.isValid(); Block = Block.next())
        for (int Line = 0; Line < Block.layout()->lineCount(); ++Line) {
            QString LeftToRight;
            ReadLine(Block.layout()->lineAt(Line), Block.text(), LeftToRight, WithoutGlyph);
            Lines.append(LeftToRight.trimmed());
        }
    return {FromQt(Lines.join('\n')), FromQt(WithoutGlyph)};
}

// The message as the box holds it, without the mark that ShowErrorBox puts first to lay it out
// left to right (the drawing shows what the mark does).
AnsiString MessageOf(const QMessageBox &Box)
{
    QString Text = Box.text();
    if (Text.startsWith(QChar(LeftToRightMark)))
        Text.remove(0, 1);
    return FromQt(Text);
}

TBoxIcon IconOf(const QMessageBox *Box)
{
    switch (Box ? Box->icon() : QMessageBox::NoIcon) {
    case QMessageBox::NoIcon:
        return TBoxIcon::None;
    case QMessageBox::Critical:
        return TBoxIcon::Error;
    case QMessageBox::Warning:
        return TBoxIcon::Warning;
    case QMessageBox::Information:
        return TBoxIcon::Information;
    case QMessageBox::Question:
        return TBoxIcon::Question;
    }
    return TBoxIcon::Other;
}

TBoxSeen SeenOf(const QWidget &Modal)
{
    const auto *Box = qobject_cast<const QMessageBox *>(&Modal);
    const Qt::WindowFlags Flags = Modal.windowFlags();
    const TWidgetHandle *Owner = HandleOf(Modal.parentWidget());
    const QRect Frame = Modal.frameGeometry();
    return {.Title = FromQt(Modal.windowTitle()),
            .Message = Box ? MessageOf(*Box) : FromQt(Modal.windowTitle()),
            .Icon = IconOf(Box),
            .CloseButton = Flags.testFlag(Qt::WindowCloseButtonHint),
            .MinimizeButton = Flags.testFlag(Qt::WindowMinimizeButtonHint),
            .MaximizeButton = Flags.testFlag(Qt::WindowMaximizeButtonHint),
            .Owner = Owner ? &Owner->Control() : nullptr,
            .OwnerBlocked = Modal.windowModality() != Qt::NonModal,
            .Bounds = {Frame.left(), Frame.top(), Frame.width(), Frame.height()},
            .Drawn = Box ? DrawingOf(*Box) : TDrawnMessage{}};
}

} // namespace

struct TModalWatch::TBackend {
    QTimer Timer;
};

TModalWatch::TModalWatch() : FBackend(new TBackend)
{
    FBackend->Timer.setInterval(20);
    QObject::connect(&FBackend->Timer, &QTimer::timeout, [this] {
        QWidget *Modal = QApplication::activeModalWidget();
        if (!Modal || !TakesBox(Modal->isActiveWindow()))
            return;
        const TBoxSeen Seen = SeenOf(*Modal);
        Modal->close();
        BoxClosed(Seen);
    });
    FBackend->Timer.start();
}

TModalWatch::~TModalWatch() = default; // here, where TBackend is complete

} // namespace Driver
