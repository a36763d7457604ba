#pragma once

// The main window as its description designs it (ui/TForm1.form, read with the framework's parser),
// so that the tests compare the real window with the one place that designs it.
#include "ui/TForm1.h"

#include "framework/FormDescription.h"
#include "tests/support/Driver.h"

#include <gtest/gtest.h>

#include <optional>

inline const TDescriptionObject &DesignedForm()
{
    static const TDescriptionObject Root =
        ParseFormDescription(FormBindingOf(static_cast<const TForm1 *>(nullptr)).Description, "TForm1");
    return Root;
}

// The control named Name in the description; the form itself when none is.
inline const TDescriptionObject &DesignedControl(const AnsiString &Name)
{
    for (const TDescriptionObject &Child : DesignedForm().Children)
        if (Child.Name == Name)
            return Child;
    ADD_FAILURE() << "the description has no control " << Name;
    return DesignedForm();
}

// The value of Object's property Name, or nothing when the description does not set it.
inline std::optional<TDescriptionValue> DesignedValue(const TDescriptionObject &Object, const char *Name)
{
    for (const TDescriptionProperty &Property : Object.Properties)
        if (Property.Name == Name)
            return Property.Value;
    return std::nullopt;
}
inline int DesignedInteger(const TDescriptionObject &Object, const char *Name, int Unset = 0)
{
    const std::optional<TDescriptionValue> Value = DesignedValue(Object, Name);
    return Value ? static_cast<int>(Value->Integer) : Unset;
}
// An identifier or a string; empty when unset.
inline AnsiString DesignedText(const TDescriptionObject &Object, const char *Name)
{
    const std::optional<TDescriptionValue> Value = DesignedValue(Object, Name);
    return Value ? Value->Text : AnsiString();
}
inline Driver::TRect DesignedBounds(const TDescriptionObject &Object)
{
    return {DesignedInteger(Object, "Left"), DesignedInteger(Object, "Top"), DesignedInteger(Object, "Width"),
            DesignedInteger(Object, "Height")};
}
