// The real main window, built from its real description, driven through Qt's test events.
#include "ui/TForm1.h"

#include "framework/qt/QtHandle.h"
#include "runtime/FormatSettings.h"
#include "tests/support/ModalWatch.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

namespace {

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        SavedSettings = FormatSettings;
        FormatSettings.DecimalSeparator = ",";
        Form = CreateFormOf<TForm1>(Application);
        Form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(*Form)));
    }
    void TearDown() override
    {
        delete Form;
        FormatSettings = SavedSettings;
    }

    static QLineEdit *Box(const TEdit *Edit) { return qobject_cast<QLineEdit *>(WidgetOf(*Edit)); }
    QPushButton *Button() const { return qobject_cast<QPushButton *>(WidgetOf(*Form->btnBerechne)); }
    static QString TextOf(const TEdit *Edit) { return Box(Edit)->text(); }

    void TypeGoodsValue(const QString &Text)
    {
        Box(Form->edtWwert)->clear();
        QTest::keyClicks(Box(Form->edtWwert), Text);
    }
    void ClickCalculate() { QTest::mouseClick(Button(), Qt::LeftButton); }
    void Calculate(const QString &GoodsValue)
    {
        TypeGoodsValue(GoodsValue);
        ClickCalculate();
    }
    void ExpectResults(const char *Shipping, const char *Total, const char *Discount)
    {
        EXPECT_EQ(TextOf(Form->edtVkosten), Shipping);
        EXPECT_EQ(TextOf(Form->edtZsumme), Total);
        EXPECT_EQ(TextOf(Form->edtRabatt), Discount);
    }

    TForm1 *Form = nullptr;
    TModalWatch Watch;

private:
    TFormatSettings SavedSettings;
};

TEST_F(MainWindow, StartsWithEmptyBoxesAndTheFocusInTheGoodsValue)
{
    EXPECT_EQ(TextOf(Form->edtWwert), "");
    ExpectResults("", "", "edtRabatt");
    EXPECT_EQ(QApplication::focusWidget(), Box(Form->edtWwert));
}

TEST_F(MainWindow, WindowHasItsDesignedProperties)
{
    QWidget *Window = WidgetOf(*Form);
    EXPECT_EQ(Window->windowTitle(), "Zahlsumme");
    EXPECT_EQ(Form->Left(), 189);
    EXPECT_EQ(Form->Top(), 111);
    EXPECT_EQ(Form->Width(), 429);
    EXPECT_EQ(Form->Height(), 321);
    EXPECT_EQ(Window->pos(), QPoint(189, 111));
    EXPECT_EQ(Form->Color(), clBtnFace);
    EXPECT_EQ(Window->backgroundRole(), QPalette::Button);
    EXPECT_EQ(Form->Font().Name, "MS Sans Serif");
    EXPECT_EQ(Form->Font().Height, -11);
    EXPECT_EQ(Form->Font().Color, clWindowText);
    EXPECT_EQ(Window->font().pixelSize(), 11);
    EXPECT_EQ(Form->PixelsPerInch(), 96);
    EXPECT_EQ(Form->TextHeight(), 13);
    const QIcon Icon = Window->windowIcon();
    ASSERT_FALSE(Icon.isNull());
    EXPECT_TRUE(Icon.availableSizes().contains(QSize(32, 32)));
    EXPECT_TRUE(Icon.availableSizes().contains(QSize(64, 64)));
}

struct TControlRow {
    const char *Name;
    const char *QtClass;
    int Left, Top, Width, Height;
    const char *Text;
    bool ReadOnly;
    int TabOrder; // -1: not focusable
};

void PrintTo(const TControlRow &Row, std::ostream *Out) { *Out << Row.Name; }

class MainWindowControls : public MainWindow, public ::testing::WithParamInterface<TControlRow> {};

TEST_P(MainWindowControls, SitWhereTheyWereDesigned)
{
    const TControlRow &Row = GetParam();
    auto *Control = dynamic_cast<TControl *>(Form->FindComponent(Row.Name));
    ASSERT_NE(Control, nullptr);
    EXPECT_EQ(Control->Parent(), Form);
    QWidget *Widget = WidgetOf(*Control);
    EXPECT_TRUE(Widget->inherits(Row.QtClass)) << Widget->metaObject()->className();
    EXPECT_EQ(QRect(Control->Left(), Control->Top(), Control->Width(), Control->Height()),
              QRect(Row.Left, Row.Top, Row.Width, Row.Height));
    EXPECT_EQ(Widget->pos(), QPoint(Row.Left, Row.Top));
    EXPECT_EQ(Control->GetText(), Row.Text);
    EXPECT_TRUE(Widget->isVisible());
    if (auto *Edit = dynamic_cast<TEdit *>(Control)) {
        EXPECT_EQ(Edit->ReadOnly(), Row.ReadOnly);
        EXPECT_EQ(qobject_cast<QLineEdit *>(Widget)->isReadOnly(), Row.ReadOnly);
    }
    if (auto *Focusable = dynamic_cast<TWinControl *>(Control))
        EXPECT_EQ(Focusable->TabOrder(), Row.TabOrder);
    else
        EXPECT_EQ(Widget->focusPolicy(), Qt::NoFocus);
    // Labels keep their designed size or grow to show their whole caption; boxes keep theirs.
    if (dynamic_cast<TLabel *>(Control)) {
        EXPECT_GE(Widget->width(), Row.Width);
        EXPECT_GE(Widget->width(), Widget->sizeHint().width());
    } else {
        EXPECT_EQ(Widget->size(), QSize(Row.Width, Row.Height));
    }
}

TEST_F(MainWindow, BoxesAndTheButtonEndAtOneRightEdge)
{
    for (TControl *Control : std::initializer_list<TControl *>{Form->edtWwert, Form->edtVkosten, Form->edtZsumme,
                                                                Form->edtRabatt, Form->btnBerechne})
        EXPECT_EQ(WidgetOf(*Control)->geometry().right() + 1, 345) << Control->Name();
}

INSTANTIATE_TEST_SUITE_P(Layout, MainWindowControls, ::testing::Values(
    TControlRow{"Label1", "QLabel", 32, 48, 105, 33, "Warenwert", false, -1},
    TControlRow{"Label2", "QLabel", 32, 160, 89, 25, "Versandkosten", false, -1},
    TControlRow{"Label3", "QLabel", 32, 248, 105, 25, "Zahlsumme", false, -1},
    TControlRow{"Label4", "QLabel", 360, 48, 17, 25, "€", false, -1},
    TControlRow{"Label5", "QLabel", 360, 160, 25, 25, "€", false, -1},
    TControlRow{"Label6", "QLabel", 360, 248, 24, 25, "€", false, -1},
    TControlRow{"Label7", "QLabel", 360, 200, 25, 25, "€", false, -1},
    TControlRow{"Label8", "QLabel", 32, 200, 97, 33, "Rabatt", false, -1},
    TControlRow{"edtWwert", "QLineEdit", 144, 48, 201, 21, "", false, 0},
    TControlRow{"edtVkosten", "QLineEdit", 288, 160, 57, 21, "", true, 1},
    TControlRow{"edtZsumme", "QLineEdit", 144, 248, 201, 21, "", true, 2},
    TControlRow{"btnBerechne", "QPushButton", 144, 96, 201, 41, "Berechne", false, 3},
    TControlRow{"edtRabatt", "QLineEdit", 200, 200, 145, 21, "edtRabatt", false, 4}));

TEST_F(MainWindow, CreatesTheControlsInTheirDesignedOrder)
{
    const char *Order[] = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7",
                           "Label8", "edtWwert", "edtVkosten", "edtZsumme", "btnBerechne", "edtRabatt"};
    ASSERT_EQ(Form->ComponentCount(), 13);
    for (int I = 0; I < 13; ++I)
        EXPECT_EQ(Form->Components(I)->Name(), Order[I]);
}

TEST_F(MainWindow, CalculatesWithTheCommaOfGermanSettings)
{
    Calculate("120,5");
    ExpectResults("0,00", "118,69", "1,81");
    EXPECT_EQ(TextOf(Form->edtWwert), "120,5"); // not reformatted
}

TEST_F(MainWindow, CalculatesWithThePointOfEnglishSettings)
{
    FormatSettings.DecimalSeparator = ".";
    Calculate("10");
    ExpectResults("3.50", "13.50", "0.15");
    Calculate("12345.67");
    ExpectResults("0.00", "12160.49", "185.19");
}

TEST_F(MainWindow, ASecondClickGivesTheSameTexts)
{
    Calculate("101");
    ExpectResults("0,00", "99,49", "1,51");
    ClickCalculate();
    ExpectResults("0,00", "99,49", "1,51");
}

TEST_F(MainWindow, AnInvalidGoodsValueShowsTheErrorAndChangesNoBox)
{
    Calculate("50");
    ExpectResults("3,50", "53,50", "0,75");

    struct {
        const char *Typed;
        const char *Message;
    } Cases[] = {{"abc", "„abc“ ist keine gültige Zahl."},
                 {"", "„“ ist keine gültige Zahl."},
                 {"1.5", "„1.5“ ist keine gültige Zahl."},
                 {"1e39", "Der Warenwert „1e39“ ist zu groß."}};
    for (const auto &Case : Cases) {
        TypeGoodsValue(Case.Typed);
        EXPECT_EQ(Watch.TextOfBoxOpenedBy([&] { ClickCalculate(); }), std::optional<QString>(Case.Message));
        ExpectResults("3,50", "53,50", "0,75");
        EXPECT_EQ(TextOf(Form->edtWwert), Case.Typed);
        EXPECT_TRUE(WidgetOf(*Form)->isVisible());
    }
}

TEST_F(MainWindow, EnterInTheGoodsValueDoesNotCalculate)
{
    TypeGoodsValue("10");
    QTest::keyClick(Box(Form->edtWwert), Qt::Key_Return);
    QTest::keyClick(Box(Form->edtWwert), Qt::Key_Enter, Qt::KeypadModifier);
    ExpectResults("", "", "edtRabatt");
}

TEST_F(MainWindow, SpaceAndEnterOnTheFocusedButtonCalculate)
{
    const struct {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
    } Keys[] = {{Qt::Key_Space, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}};
    for (const auto &Key : Keys) {
        SCOPED_TRACE(QKeySequence(Key.Key).toString().toStdString());
        Form->edtRabatt->SetText("edtRabatt");
        TypeGoodsValue("10");
        Form->btnBerechne->SetFocus();
        ASSERT_TRUE(Button()->hasFocus());
        QTest::keyClick(Button(), Key.Key, Key.Modifiers);
        ExpectResults("3,50", "13,50", "0,15");
    }
}

TEST_F(MainWindow, TabMovesThroughTheBoxesAndTheButtonInTabOrder)
{
    QWidget *Expected[] = {Box(Form->edtVkosten), Box(Form->edtZsumme), Button(), Box(Form->edtRabatt),
                           Box(Form->edtWwert)};
    for (QWidget *Next : Expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Next);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), Box(Form->edtRabatt));
}

TEST_F(MainWindow, ReadOnlyBoxesTakeTheFocusAndCopyButDoNotChange)
{
    Calculate("120,5");
    for (TEdit *Edit : {Form->edtVkosten, Form->edtZsumme}) {
        const QString Before = TextOf(Edit);
        Edit->SetFocus();
        ASSERT_TRUE(Box(Edit)->hasFocus()) << Edit->Name();
        QTest::keyClicks(Box(Edit), "99");
        QTest::keyClick(Box(Edit), Qt::Key_Backspace);
        EXPECT_EQ(TextOf(Edit), Before);
        QTest::keyClick(Box(Edit), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Box(Edit), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), Before);
    }
}

TEST_F(MainWindow, TheDiscountBoxIsEditableAndOverwrittenByTheNextCalculation)
{
    Box(Form->edtRabatt)->selectAll();
    QTest::keyClicks(Box(Form->edtRabatt), "frei");
    EXPECT_EQ(TextOf(Form->edtRabatt), "frei");
    Calculate("5");
    ExpectResults("3,50", "8,50", "0,08");
}

TEST_F(MainWindow, ScreenReadersNameEachBoxAfterItsLabel)
{
    const std::pair<const TEdit *, const char *> Names[] = {
        {Form->edtWwert, "Warenwert"}, {Form->edtVkosten, "Versandkosten"}, {Form->edtRabatt, "Rabatt"}, {Form->edtZsumme, "Zahlsumme"}};
    for (const auto &[Edit, Name] : Names) {
        QAccessibleInterface *Interface = QAccessible::queryAccessibleInterface(Box(Edit));
        ASSERT_NE(Interface, nullptr);
        EXPECT_EQ(Interface->text(QAccessible::Name), Name);
    }
    QAccessibleInterface *ButtonInterface = QAccessible::queryAccessibleInterface(Button());
    EXPECT_EQ(ButtonInterface->text(QAccessible::Name), "Berechne");
}

TEST_F(MainWindow, CaptionsAreFullyVisibleInTheFontTheDesktopPicked)
{
    for (const char *Name : {"Label1", "Label2", "Label3", "Label4", "Label8"}) {
        auto *Label = qobject_cast<QLabel *>(WidgetOf(*dynamic_cast<TControl *>(Form->FindComponent(Name))));
        const QRect Needed = Label->fontMetrics().boundingRect(Label->text());
        EXPECT_GE(Label->width(), Needed.width()) << Name;
        EXPECT_GE(Label->height(), Needed.height()) << Name;
    }
    EXPECT_GE(Button()->width(), Button()->fontMetrics().horizontalAdvance("Berechne"));
}

} // namespace

namespace {

TEST_F(MainWindow, FollowsTheDesktopPaletteSoADarkThemeStaysReadable)
{
    const QPalette Saved = QApplication::palette();
    QPalette Dark;
    Dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    Dark.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
    Dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    Dark.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
    Dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    Dark.setColor(QPalette::Text, QColor(0xFF, 0xFF, 0xFF));
    QApplication::setPalette(Dark);
    QCoreApplication::processEvents();

    QWidget *Window = WidgetOf(*Form);
    EXPECT_EQ(Window->palette().color(Window->backgroundRole()), Dark.color(QPalette::Button));
    auto *Label = WidgetOf(*Form->Label1);
    EXPECT_EQ(Label->palette().color(Label->foregroundRole()), Dark.color(QPalette::WindowText));
    auto *Edit = Box(Form->edtZsumme);
    EXPECT_EQ(Edit->palette().color(QPalette::Text), Dark.color(QPalette::Text));
    EXPECT_EQ(Edit->palette().color(QPalette::Base), Dark.color(QPalette::Base));

    QApplication::setPalette(Saved);
}

} // namespace
