#pragma once

#include "runtime/AnsiString.h"

#include <string_view>
#include <vector>

// The parsed text of a form description:
//
//   object Form1: TForm1
//     Caption = 'Zahlsumme'
//     Font.Height = -11
//     object Label1: TLabel
//       Caption = #8364
//     end
//   end
//
// Values are integers, identifiers, quoted strings in which #NNNN stands for a character
// outside ASCII, and sets of identifiers in brackets. Lines end in LF or CR LF; a CR inside
// quotes, which an editor would show as a line end, is refused: it is written #13.
struct TDescriptionValue {
    enum class TKind { Integer, Identifier, String, Set };
    TKind Kind = TKind::Integer;
    long long Integer = 0;
    AnsiString Text;                  // identifier or string (UTF-8)
    std::vector<AnsiString> Elements; // set
};

struct TDescriptionProperty {
    AnsiString Name; // may be dotted: Font.Height
    TDescriptionValue Value;
    int Line = 0;
};

struct TDescriptionObject {
    AnsiString Name;
    AnsiString ClassName;
    int Line = 0;
    std::vector<TDescriptionProperty> Properties;
    std::vector<TDescriptionObject> Children;
};

// Parses a description. Raises Exception with the line number for text that does not parse.
TDescriptionObject ParseFormDescription(std::string_view Text, std::string_view Source);

// The message of a description error: names the description and the line.
AnsiString DescriptionError(std::string_view Source, int Line, const AnsiString &What);
