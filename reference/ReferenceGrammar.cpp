// StrToFloat's grammar written as plainly as it is said, by cutting the text from both ends; it
// shares nothing with the program's scanner.
#include "ReferenceNumbers.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<std::string_view, 7> Blanks = {" ", "\t", "\r", "\n", "\u00A0", "\u2009", "\u202F"};
constexpr std::string_view EuroSign = "\u20AC";

bool CutFront(std::string_view &Text, std::string_view Piece)
{
    if (!Text.starts_with(Piece))
        return false;
    Text.remove_prefix(Piece.size());
    return true;
}

bool CutBack(std::string_view &Text, std::string_view Piece)
{
    if (!Text.ends_with(Piece))
        return false;
    Text.remove_suffix(Piece.size());
    return true;
}

bool CutBlank(std::string_view &Text, bool (*Cut)(std::string_view &, std::string_view))
{
    for (const std::string_view Blank : Blanks)
        if (Cut(Text, Blank))
            return true;
    return false;
}

void CutBlanks(std::string_view &Text)
{
    while (CutBlank(Text, CutFront))
        continue;
    while (CutBlank(Text, CutBack))
        continue;
}

bool AllDigits(std::string_view Text)
{
    return std::all_of(Text.begin(), Text.end(), [](char C) { return C >= '0' && C <= '9'; });
}

} // namespace

std::optional<std::string> ReferenceNumberText(std::string_view Text, std::string_view Separator)
{
    // Blanks around the number, among which one euro sign: at the front or at the back.
    CutBlanks(Text);
    const bool EuroInFront = CutFront(Text, EuroSign);
    CutBlanks(Text);
    const bool EuroBehind = CutBack(Text, EuroSign);
    CutBlanks(Text);
    if (EuroInFront && EuroBehind)
        return std::nullopt;

    // What is left is the number: a sign, digits with at most one separator and digits on at
    // least one side of it, and an exponent with a sign of its own and at least one digit.
    std::string Number;
    if (CutFront(Text, "-"))
        Number = "-";
    else
        CutFront(Text, "+");
    const std::size_t E = Text.find_first_of("eE");
    std::string_view Exponent;
    if (E != std::string_view::npos) {
        Exponent = Text.substr(E + 1);
        Text = Text.substr(0, E);
        std::string_view Digits = Exponent;
        if (!CutFront(Digits, "-"))
            CutFront(Digits, "+");
        if (Digits.empty() || !AllDigits(Digits))
            return std::nullopt;
    }
    const std::size_t At = Separator.empty() ? std::string_view::npos : Text.find(Separator);
    const std::string_view Integer = Text.substr(0, At);
    const std::string_view Fraction = At == std::string_view::npos ? "" : Text.substr(At + Separator.size());
    if (!AllDigits(Integer) || !AllDigits(Fraction) || Integer.size() + Fraction.size() == 0)
        return std::nullopt;

    Number += Integer;
    Number += '.';
    Number += Fraction;
    if (E != std::string_view::npos) {
        Number += 'e';
        Number += Exponent;
    }
    return Number;
}
