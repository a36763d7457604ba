// Decodes the XPM pictures the program carries: a "Width Height Colours 1" header, one character
// per pixel, and colours written as "c #RRGGBB" or "c None". Anything else is refused rather
// than guessed.
#include "Graphics.h"

#include "runtime/Exception.h"

#include <array>
#include <charconv>
#include <optional>
#include <span>
#include <string_view>

namespace {

[[noreturn]] void Fail(const AnsiString &What) { throw Exception("Das Bild lässt sich nicht lesen: " + What + "."); }

std::string_view SkipBlanks(std::string_view Text)
{
    while (!Text.empty() && Text.front() == ' ')
        Text.remove_prefix(1);
    return Text;
}

// A positive number followed by a blank or the end of the text.
int ReadCount(std::string_view &Text)
{
    Text = SkipBlanks(Text);
    int Value = 0;
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    if (Error != std::errc() || Value <= 0 || (End != Text.data() + Text.size() && *End != ' '))
        Fail("der Kopf erwartet vier positive Zahlen");
    Text.remove_prefix(static_cast<std::size_t>(End - Text.data()));
    return Value;
}

std::optional<std::uint32_t> HexDigit(char C)
{
    if (C >= '0' && C <= '9')
        return static_cast<std::uint32_t>(C - '0');
    if (C >= 'a' && C <= 'f')
        return static_cast<std::uint32_t>(C - 'a' + 10);
    if (C >= 'A' && C <= 'F')
        return static_cast<std::uint32_t>(C - 'A' + 10);
    return std::nullopt;
}

// "None" is transparent; "#RRGGBB" is an opaque colour.
std::uint32_t ReadColor(std::string_view Value, std::string_view Line)
{
    if (Value == "None")
        return 0;
    if (Value.size() != 7 || Value.front() != '#')
        Fail("unbekannte Farbe in „" + AnsiString(Line) + "“");
    std::uint32_t Rgb = 0;
    for (char C : Value.substr(1)) {
        const auto Digit = HexDigit(C);
        if (!Digit)
            Fail("unbekannte Farbe in „" + AnsiString(Line) + "“");
        Rgb = Rgb << 4 | *Digit;
    }
    return 0xFF000000u | Rgb;
}

} // namespace

TIcon IconFromXpm(std::span<const char *const> Xpm)
{
    // The array's own size bounds every line read: a header that promises more colours or rows
    // than the array holds is refused, never read past.
    const auto LineAt = [&Xpm](std::size_t Index) -> const char * { return Index < Xpm.size() ? Xpm[Index] : nullptr; };
    if (!LineAt(0))
        Fail("es fehlt der Kopf");
    std::string_view Header = Xpm[0];
    TIcon Icon;
    Icon.Width = ReadCount(Header);
    Icon.Height = ReadCount(Header);
    const int Colors = ReadCount(Header);
    const int CharsPerPixel = ReadCount(Header);
    if (CharsPerPixel != 1 || !SkipBlanks(Header).empty())
        Fail("nur ein Zeichen je Bildpunkt wird unterstützt");

    std::array<std::optional<std::uint32_t>, 256> Palette;
    for (int I = 1; I <= Colors; ++I) {
        const char *const Text = LineAt(static_cast<std::size_t>(I));
        if (!Text)
            Fail("es fehlen Farben");
        const std::string_view Line = Text;
        // "k c #0B1F4D": the key, then the colour for colour displays.
        const std::string_view Rest = Line.size() > 1 ? SkipBlanks(Line.substr(1)) : std::string_view();
        if (Line.size() < 2 || Line[1] != ' ' || !Rest.starts_with("c "))
            Fail("nur Farben der Form „c #RRGGBB“ oder „c None“ werden unterstützt");
        Palette[static_cast<unsigned char>(Line[0])] = ReadColor(SkipBlanks(Rest.substr(2)), Line);
    }

    Icon.Pixels.reserve(static_cast<std::size_t>(Icon.Width) * static_cast<std::size_t>(Icon.Height));
    for (int Row = 0; Row < Icon.Height; ++Row) {
        const char *Line = LineAt(static_cast<std::size_t>(1 + Colors + Row));
        if (!Line || std::string_view(Line).size() != static_cast<std::size_t>(Icon.Width))
            Fail("Zeile " + std::to_string(Row + 1) + " hat nicht " + std::to_string(Icon.Width) + " Bildpunkte");
        for (int Column = 0; Column < Icon.Width; ++Column) {
            const auto &Color = Palette[static_cast<unsigned char>(Line[Column])];
            if (!Color)
                Fail("Zeile " + std::to_string(Row + 1) + " nutzt eine Farbe, die nicht erklärt ist");
            Icon.Pixels.push_back(*Color);
        }
    }
    return Icon;
}
