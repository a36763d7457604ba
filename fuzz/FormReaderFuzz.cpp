// Arbitrary text as a form description: the parser either raises an Exception or gives a tree
// that, written out again in the description format, parses to the same tree.
#include "framework/FormDescription.h"
#include "runtime/Exception.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// A string value in the description format: quoted parts, with characters that cannot stand
// inside quotes on one line (the line break) as character codes.
std::string Quoted(const AnsiString &Text)
{
    std::string Out;
    bool Open = false;
    for (const char C : Text) {
        if (C == '\n') {
            Out += Open ? "'#10" : "#10";
            Open = false;
            continue;
        }
        if (!Open)
            Out += '\'';
        Open = true;
        Out += C == '\'' ? "''" : std::string(1, C);
    }
    return Open || Out.empty() ? Out + (Out.empty() ? "''" : "'") : Out;
}

std::string Written(const TDescriptionValue &Value)
{
    switch (Value.Kind) {
    case TDescriptionValue::TKind::Integer:
        return std::to_string(Value.Integer);
    case TDescriptionValue::TKind::Identifier:
        return Value.Text;
    case TDescriptionValue::TKind::String:
        return Quoted(Value.Text);
    case TDescriptionValue::TKind::Set: {
        std::string Out = "[";
        for (std::size_t I = 0; I < Value.Elements.size(); ++I)
            Out += (I > 0 ? ", " : "") + Value.Elements[I];
        return Out + "]";
    }
    }
    std::abort();
}

std::string Written(const TDescriptionObject &Object)
{
    std::string Out = "object " + Object.Name + ": " + Object.ClassName + "\n";
    for (const TDescriptionProperty &Property : Object.Properties)
        Out += Property.Name + " = " + Written(Property.Value) + "\n";
    for (const TDescriptionObject &Child : Object.Children)
        Out += Written(Child);
    return Out + "end\n";
}

bool SameValue(const TDescriptionValue &A, const TDescriptionValue &B)
{
    return A.Kind == B.Kind && A.Integer == B.Integer && A.Text == B.Text && A.Elements == B.Elements;
}

bool SameTree(const TDescriptionObject &A, const TDescriptionObject &B)
{
    if (A.Name != B.Name || A.ClassName != B.ClassName || A.Properties.size() != B.Properties.size() ||
        A.Children.size() != B.Children.size())
        return false;
    for (std::size_t I = 0; I < A.Properties.size(); ++I)
        if (A.Properties[I].Name != B.Properties[I].Name || !SameValue(A.Properties[I].Value, B.Properties[I].Value))
            return false;
    for (std::size_t I = 0; I < A.Children.size(); ++I)
        if (!SameTree(A.Children[I], B.Children[I]))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    const std::string_view Text(reinterpret_cast<const char *>(Data), Size);
    TDescriptionObject Tree;
    try {
        Tree = ParseFormDescription(Text, "Fuzz");
    } catch (const Exception &) {
        return 0; // a clear error naming the line is a valid answer
    }
    const std::string Again = Written(Tree);
    try {
        if (SameTree(ParseFormDescription(Again, "Fuzz"), Tree))
            return 0;
    } catch (const Exception &E) {
        std::fprintf(stderr, "the written tree does not parse: %s\n", E.Message().c_str());
    }
    std::fprintf(stderr, "the tree differs once written out:\n%s", Again.c_str());
    std::abort();
}
