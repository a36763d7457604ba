#pragma once

// The real main window, built from its real description under German settings, and the steps a
// user takes with it, through the backend's test driver.
#include "ui/TForm1.h"

#include "runtime/FormatSettings.h"
#include "tests/support/Driver.h"

#include <gtest/gtest.h>

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        SavedSettings = FormatSettings;
        // The whole settings, not the separator alone: GCC 12 at -O3 takes assigning a C string to
        // it for an overlapping copy (-Wrestrict, a false positive).
        FormatSettings = TFormatSettings{","};
        // The program's main form, as in the program: the error box belongs to it.
        ASSERT_EQ(Application->MainForm(), nullptr);
        Application->CreateForm(Form);
        Driver::ShowAndActivate(*Form);
    }
    void TearDown() override
    {
        delete Form;
        FormatSettings = SavedSettings;
    }

    // Replaces the goods value as a user does: into the box, select everything, type over it.
    void TypeGoodsValue(const AnsiString &Text)
    {
        Driver::TypeInto(*Form->edtWwert, "");
        Driver::Press(Driver::TKey::SelectAll);
        Driver::Press(Driver::TKey::Backspace);
        Driver::TypeInto(*Form->edtWwert, Text);
    }
    void ClickCalculate() { Driver::Click(*Form->btnBerechne); }
    void Calculate(const AnsiString &GoodsValue)
    {
        TypeGoodsValue(GoodsValue);
        ClickCalculate();
    }
    void ExpectResults(const char *Shipping, const char *Total, const char *Discount)
    {
        EXPECT_EQ(Form->edtVkosten->GetText(), Shipping);
        EXPECT_EQ(Form->edtZsumme->GetText(), Total);
        EXPECT_EQ(Form->edtRabatt->GetText(), Discount);
    }
    TControl &ControlNamed(const char *Name)
    {
        auto *Control = dynamic_cast<TControl *>(Form->FindComponent(Name));
        if (!Control)
            throw Exception(AnsiString("no control ") + Name);
        return *Control;
    }

    TForm1 *Form = nullptr;
    Driver::TModalWatch Watch;

private:
    TFormatSettings SavedSettings;
};
