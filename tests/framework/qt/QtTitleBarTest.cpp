// The title bar that the error box draws itself where Qt would draw the frame (a Wayland desktop
// without server-side frames), on a frameless box as the error box makes it: where it lies, what
// it shows as the screen shows it, and what a click on it does. Dragging it is the desktop's
// (startSystemMove), which the offscreen platform has not: the Wayland end-to-end test drags it.
#include "EventCount.h"

#include "framework/qt/QtTitleBar.h"

#include <QMessageBox>
#include <QScreen>
#include <QStyleOptionTitleBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

class QtTitleBar : public ::testing::Test {
protected:
    // A message as long as the program's, so that the box is wide and its title stands clear of
    // where other buttons could be.
    QtTitleBar()
        : Box(QMessageBox::Critical, "Fehler", "„abc“ ist kein gültiger Gleitkommawert für den Warenwert.",
              QMessageBox::Ok)
    {
        Box.setWindowFlag(Qt::FramelessWindowHint);
        Bar = new TQtTitleBar(Box);
        Box.installEventFilter(&BoxPaintings);
    }
    void SetUp() override
    {
        Box.show();
        Activate(Box);
    }

    void Activate(QWidget &Window)
    {
        Window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
        Settle();
    }

    // Delivers what is pending until the box has painted what was asked of it before: a corner of
    // the box made dirty last is painted in the same pass as everything the bar asked for.
    void Settle()
    {
        if (!Box.isVisible())
            return; // a closed box paints nothing
        const int Before = BoxPaintings.Count;
        Box.update(Box.width() - 2, Box.height() - 2, 1, 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return BoxPaintings.Count > Before; }));
    }

    // The bar as the screen shows it: what was last painted, not a fresh drawing.
    QImage Shown() const
    {
        return Box.screen()->grabWindow(Box.winId(), Bar->x(), Bar->y(), Bar->width(), Bar->height()).toImage();
    }

    // Where the style puts Button on a bar of this size whose window asks for every button.
    QRect PlaceOf(QStyle::SubControl Button) const
    {
        QStyleOptionTitleBar Every;
        Every.initFrom(Bar);
        Every.titleBarFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint |
                              Qt::WindowContextHelpButtonHint | Qt::WindowShadeButtonHint;
        Every.subControls = QStyle::SC_All;
        return Bar->style()->subControlRect(QStyle::CC_TitleBar, &Every, Button, Bar);
    }
    QPoint CloseButton() const { return PlaceOf(QStyle::SC_TitleBarCloseButton).center(); }
    // On the bar between its icon and its close button, where the title is.
    QPoint Title() const { return PlaceOf(QStyle::SC_TitleBarLabel).center(); }

    // Clicks with the left button: pressed at From, released at To, as a drag from one to the other.
    void Drag(QPoint From, QPoint To)
    {
        QTest::mousePress(Bar, Qt::LeftButton, Qt::NoModifier, From);
        Settle();
        QTest::mouseRelease(Bar, Qt::LeftButton, Qt::NoModifier, To);
        Settle();
    }

    TEventCount BoxPaintings{QEvent::Paint};
    QMessageBox Box;
    TQtTitleBar *Bar;
};

// How many pixels of Rect in Image differ from the commonest colour of their row: 0 where the
// bar is plain there, across or graded downwards.
int MarksIn(const QImage &Image, const QRect &Rect)
{
    int Marks = 0;
    for (int Y = Rect.top(); Y <= Rect.bottom(); ++Y) {
        std::map<QRgb, int> Counts;
        for (int X = Rect.left(); X <= Rect.right(); ++X)
            ++Counts[Image.pixel(X, Y)];
        const auto Commonest = std::max_element(Counts.begin(), Counts.end(),
                                                [](const auto &A, const auto &B) { return A.second < B.second; });
        Marks += Rect.width() - Commonest->second;
    }
    return Marks;
}

TEST_F(QtTitleBar, LiesAcrossTheTopOfTheBoxAndTheBoxsContentBelowIt)
{
    EXPECT_EQ(Bar->geometry(), QRect(0, 0, Box.width(), Bar->height()));
    EXPECT_GT(Bar->height(), 10);
    EXPECT_EQ(Box.contentsRect().top(), Bar->height()) << "the room made for it";
    for (const QWidget *Child : Box.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (Child != Bar && Child->isVisible()) {
            EXPECT_GE(Child->y(), Bar->height()) << Child->metaObject()->className();
        }
    // It follows the box's width.
    Box.resize(Box.width() + 80, Box.height());
    Settle();
    EXPECT_EQ(Bar->geometry(), QRect(0, 0, Box.width(), Bar->height()));
}

TEST_F(QtTitleBar, ShowsTheCloseButtonAloneAsTheBoxsFlagsAsk)
{
    const QImage Picture = Shown();
    EXPECT_GT(MarksIn(Picture, PlaceOf(QStyle::SC_TitleBarCloseButton)), 10);
    for (const QStyle::SubControl Button : {QStyle::SC_TitleBarMinButton, QStyle::SC_TitleBarMaxButton,
                                            QStyle::SC_TitleBarContextHelpButton, QStyle::SC_TitleBarShadeButton})
        EXPECT_EQ(MarksIn(Picture, PlaceOf(Button)), 0) << Button;
}

TEST_F(QtTitleBar, ShowsTheBoxsTitleAndFollowsItsChanges)
{
    const QImage Titled = Shown();
    Box.setWindowTitle("");
    Settle();
    const QImage Untitled = Shown();
    EXPECT_NE(Untitled, Titled);
    EXPECT_GT(MarksIn(Titled, PlaceOf(QStyle::SC_TitleBarLabel)), MarksIn(Untitled, PlaceOf(QStyle::SC_TitleBarLabel)));
    Box.setWindowTitle("Fehler");
    Settle();
    EXPECT_EQ(Shown(), Titled);
}

// What the box paints elsewhere leaves the bar alone: it is painted again when it changes, never
// over and over while nothing does.
TEST_F(QtTitleBar, IsPaintedAgainOnlyWhenItChanges)
{
    TEventCount BarPaintings(QEvent::Paint);
    Bar->installEventFilter(&BarPaintings);
    Settle();
    Settle();
    EXPECT_EQ(BarPaintings.Count, 0);
    Box.setWindowTitle("Anders");
    Settle();
    EXPECT_EQ(BarPaintings.Count, 1);
}

// The style draws the bar of the window that has the keyboard in the desktop's highlight colour,
// as a window manager draws an active window's frame.
TEST_F(QtTitleBar, IsInTheHighlightColourWhileTheBoxIsTheActiveWindow)
{
    QPalette Palette = Box.palette();
    Palette.setColor(QPalette::Highlight, QColor(170, 0, 170)); // a colour of neither the icon nor the box
    Box.setPalette(Palette);
    Settle();
    const auto Highlighted = [&] {
        const QImage Picture = Shown();
        int Count = 0;
        for (int Y = 0; Y < Picture.height(); ++Y)
            for (int X = 0; X < Picture.width(); ++X) {
                const QColor Pixel = Picture.pixelColor(X, Y);
                Count += Pixel.red() > Pixel.green() + 60 && Pixel.blue() > Pixel.green() + 60;
            }
        return Count;
    };
    const int Active = Highlighted();
    EXPECT_GT(Active, Bar->width() * Bar->height() / 2);
    QWidget Other;
    Other.show();
    Activate(Other);
    EXPECT_EQ(Highlighted(), 0);
    Activate(Box);
    EXPECT_EQ(Highlighted(), Active);
}

TEST_F(QtTitleBar, AClickOnTheCloseButtonClosesTheBox)
{
    Drag(CloseButton(), CloseButton());
    EXPECT_FALSE(Box.isVisible());
}

// A pressed close button shows it; released elsewhere, it closes nothing and is drawn as before.
TEST_F(QtTitleBar, ThePressedCloseButtonClosesOnlyIfReleasedOnIt)
{
    const QImage Unpressed = Shown();
    QTest::mousePress(Bar, Qt::LeftButton, Qt::NoModifier, CloseButton());
    Settle();
    const QImage Pressed = Shown();
    EXPECT_NE(Pressed, Unpressed);
    EXPECT_EQ(Pressed.copy(0, 0, PlaceOf(QStyle::SC_TitleBarLabel).right(), Bar->height()),
              Unpressed.copy(0, 0, PlaceOf(QStyle::SC_TitleBarLabel).right(), Bar->height()))
        << "only the button looks pressed";
    QTest::mouseRelease(Bar, Qt::LeftButton, Qt::NoModifier, Title());
    Settle();
    EXPECT_TRUE(Box.isVisible());
    EXPECT_EQ(Shown(), Unpressed);
}

// Only the left button clicks: the right one neither presses the close button nor closes the box.
TEST_F(QtTitleBar, TheRightButtonDoesNotClose)
{
    const QImage Unpressed = Shown();
    QTest::mousePress(Bar, Qt::RightButton, Qt::NoModifier, CloseButton());
    Settle();
    EXPECT_EQ(Shown(), Unpressed);
    QTest::mouseRelease(Bar, Qt::RightButton, Qt::NoModifier, CloseButton());
    Settle();
    EXPECT_TRUE(Box.isVisible());
}

// A press on the title starts a move: wherever the button comes up, the box stays open, also
// over the close button or off the bar.
TEST_F(QtTitleBar, ADragFromTheTitleClosesNothing)
{
    for (const QPoint To : {Title(), CloseButton(), QPoint(Bar->width() / 2, Bar->height() + 20)}) {
        Drag(Title(), To);
        EXPECT_TRUE(Box.isVisible()) << To.x() << "," << To.y();
    }
}

} // namespace
