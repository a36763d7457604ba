// form-layout FILE: prints each control of a form description, one a line, as
// "Name Left Top Width Height" in the form's client area, read with the framework's own parser.
// The end-to-end tests and the installer's test find the controls they click with it.
#include "framework/FormDescription.h"
#include "runtime/Exception.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string_view>

namespace {

long long PlaceOf(const TDescriptionObject &Control, const char *Name, std::string_view Source)
{
    for (const TDescriptionProperty &Property : Control.Properties)
        if (Property.Name == Name && Property.Value.Kind == TDescriptionValue::TKind::Integer)
            return Property.Value.Integer;
    throw Exception(DescriptionError(Source, Control.Line, "„" + Control.Name + "“ hat kein " + Name));
}

// A control's place is relative to its parent's client area; Left and Top are the parent's there.
void PrintControls(const TDescriptionObject &Parent, long long Left, long long Top, std::string_view Source)
{
    for (const TDescriptionObject &Control : Parent.Children) {
        const long long ControlLeft = Left + PlaceOf(Control, "Left", Source);
        const long long ControlTop = Top + PlaceOf(Control, "Top", Source);
        const long long Width = PlaceOf(Control, "Width", Source);
        const long long Height = PlaceOf(Control, "Height", Source);
        std::printf("%s %lld %lld %lld %lld\n", Control.Name.c_str(), ControlLeft, ControlTop, Width, Height);
        PrintControls(Control, ControlLeft, ControlTop, Source);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FORM-DESCRIPTION\n", argv[0]);
        return 2;
    }
    std::ifstream File(argv[1], std::ios::binary);
    std::ostringstream Text;
    Text << File.rdbuf();
    if (!File) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    try {
        // The form's own block gives its outer place on the screen: only its controls are printed.
        PrintControls(ParseFormDescription(Text.str(), argv[1]), 0, 0, argv[1]);
    } catch (const Exception &E) {
        std::fprintf(stderr, "%s: %s\n", argv[0], E.Message().c_str());
        return 1;
    }
    return 0;
}
