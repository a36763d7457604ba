// Writes a parsed description back in the description format and compares two trees.
#include "DescriptionWriter.h"

#include <cstdlib>

namespace {

// A string value in the description format: quoted parts, with characters that cannot stand
// inside quotes on one line (the line feed and the carriage return) as character codes.
std::string Quoted(const AnsiString &Text)
{
    std::string Out;
    // True while a quoted part still lacks its closing quote.
    bool Open = false;
    for (const char C : Text) {
        if (C == '\n' || C == '\r') {
            // A line break first closes an open part, so a, line feed, b gives 'a'#10'b', and a
            // carriage return followed by a line feed gives #13#10 with no quotes between.
            Out += Open ? "'#" : "#";
            Out += C == '\n' ? "10" : "13";
            Open = false;
            continue;
        }
        if (!Open)
            Out += '\'';
        Open = true;
        // A quote inside a part is doubled, so that it does not end the part: it's becomes
        // 'it''s'.
        Out += C == '\'' ? "''" : std::string(1, C);
    }
    // Text ending in a line break has no part left to close; empty text still needs a value and
    // gives ''.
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
    // Reached only when Kind holds none of the four values above.
    std::abort();
}

bool SameValue(const TDescriptionValue &A, const TDescriptionValue &B)
{
    // Fields that Kind does not use count too, so they must match as well.
    return A.Kind == B.Kind && A.Integer == B.Integer && A.Text == B.Text && A.Elements == B.Elements;
}

} // namespace

std::string WrittenDescription(const TDescriptionObject &Object)
{
    std::string Out = "object " + Object.Name + ": " + Object.ClassName + "\n";
    for (const TDescriptionProperty &Property : Object.Properties)
        Out += Property.Name + " = " + Written(Property.Value) + "\n";
    // Children follow all the properties, each closed by its own end line; nothing is indented.
    for (const TDescriptionObject &Child : Object.Children)
        Out += WrittenDescription(Child);
    return Out + "end\n";
}

bool SameTree(const TDescriptionObject &A, const TDescriptionObject &B)
{
    // Equal sizes are settled first, because the loops below index B by the sizes of A.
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
