/*
 * Turns the text of a form description into a tree of objects by recursive descent, without
 * checking that the classes or properties it names exist. NextLine picks the next line with
 * content and the other methods consume it from FPos on, so a string or set cannot continue on a
 * following line. Nested objects are read by ParseObject calling itself, with all levels sharing
 * one position in the text. The first error ends the parse with an Exception, so the caller gets
 * either the complete tree or none.
 */
#include "FormDescription.h"

#include "runtime/Ascii.h"
#include "runtime/Exception.h"
#include "runtime/Utf8.h"

#include <algorithm>
#include <charconv>

namespace {

bool IsIdentifierStart(char C) { return IsAsciiLetter(C) || C == '_'; }
bool IsIdentifierChar(char C) { return IsIdentifierStart(C) || IsAsciiDigit(C); }

// Reads one line of a description at a time; every error names the line.
class TParser {
public:
    // Text and Source are kept as views, so both must outlive the parser.
    TParser(std::string_view Text, std::string_view Source) : FText(Text), FSource(Source) {}

    TDescriptionObject ParseRoot()
    {
        if (!NextLine())
            Fail("die Beschreibung ist leer");
        if (!AcceptKeyword("object"))
            Fail("„object“ erwartet");
        TDescriptionObject Root = ParseObject();
        if (NextLine())
            Fail("nach dem letzten „end“ steht noch Text");
        return Root;
    }

private:
    std::string_view FText, FSource;
    std::size_t FNext = 0;  // start of the next line in FText
    std::string_view FLine; // the current line
    std::size_t FPos = 0;   // position in FLine
    int FLineNumber = 0;

    [[noreturn]] void Fail(const AnsiString &What) const
    {
        throw Exception(DescriptionError(FSource, FLineNumber, What));
    }

    // Moves to the next line that is not blank; false at the end of the text.
    bool NextLine()
    {
        while (FNext < FText.size()) {
            // Without a further line feed find returns npos, which min turns into the text's size,
            // so the last line needs no line end. FNext then lands one past the size, which the
            // loop condition tolerates.
            const std::size_t End = std::min(FText.find('\n', FNext), FText.size());
            FLine = FText.substr(FNext, End - FNext);
            if (FLine.ends_with('\r'))
                FLine.remove_suffix(1); // CR LF, Windows' line end, as a converting checkout gives it
            FNext = End + 1;
            // Blank lines count too, so that the number matches what an editor shows.
            ++FLineNumber;
            FPos = 0;
            SkipBlanks();
            if (FPos < FLine.size())
                return true;
        }
        return false;
    }

    void SkipBlanks()
    {
        while (FPos < FLine.size() && (FLine[FPos] == ' ' || FLine[FPos] == '\t' || FLine[FPos] == '\r'))
            ++FPos;
    }
    bool AtEnd() const { return FPos >= FLine.size(); }
    bool Accept(char C)
    {
        SkipBlanks();
        if (AtEnd() || FLine[FPos] != C)
            return false;
        ++FPos;
        return true;
    }
    void Expect(char C, const char *What)
    {
        if (!Accept(C))
            Fail(AnsiString("„") + C + "“ erwartet " + What);
    }
    void ExpectLineEnd()
    {
        SkipBlanks();
        if (!AtEnd())
            Fail("unerwarteter Text „" + AnsiString(FLine.substr(FPos)) + "“");
    }

    AnsiString Identifier(const char *What, bool Dotted = false)
    {
        SkipBlanks();
        const std::size_t Start = FPos;
        do {
            if (AtEnd() || !IsIdentifierStart(FLine[FPos]))
                Fail(AnsiString(What) + " erwartet");
            while (!AtEnd() && IsIdentifierChar(FLine[FPos]))
                ++FPos;
        } while (Dotted && !AtEnd() && FLine[FPos] == '.' && ++FPos);
        return AnsiString(FLine.substr(Start, FPos - Start));
    }

    // Moves past Word when it stands at the current position as a whole word.
    bool AcceptKeyword(std::string_view Word)
    {
        // Skips no blanks itself but relies on NextLine having stopped at the first visible
        // character. The second test keeps a property named „endValue“ from being taken for „end“.
        if (FLine.substr(FPos, Word.size()) != Word ||
            (FPos + Word.size() < FLine.size() && IsIdentifierChar(FLine[FPos + Word.size()])))
            return false;
        FPos += Word.size();
        return true;
    }

    // Reads an object block whose "object" keyword has just been accepted, up to its "end".
    TDescriptionObject ParseObject()
    {
        TDescriptionObject Object;
        // Taken before the body is read, because reading it moves FLineNumber on.
        Object.Line = FLineNumber;
        Object.Name = Identifier("ein Name");
        Expect(':', "nach dem Namen");
        Object.ClassName = Identifier("ein Klassenname");
        ExpectLineEnd();
        for (;;) {
            if (!NextLine())
                Fail("„end“ fehlt zu „object " + Object.Name + "“");
            if (AcceptKeyword("end")) {
                ExpectLineEnd();
                return Object;
            }
            if (AcceptKeyword("object")) {
                // The inner call consumes its own „end“, so the next one seen here closes this
                // object.
                Object.Children.push_back(ParseObject());
                continue;
            }
            TDescriptionProperty Property;
            Property.Line = FLineNumber;
            Property.Name = Identifier("ein Eigenschaftsname", true);
            Expect('=', "nach dem Eigenschaftsnamen");
            Property.Value = ParseValue();
            ExpectLineEnd();
            Object.Properties.push_back(std::move(Property));
        }
    }

    TDescriptionValue ParseValue()
    {
        SkipBlanks();
        TDescriptionValue Value;
        if (AtEnd())
            Fail("ein Wert erwartet");
        const char C = FLine[FPos];
        if (C == '-' || IsAsciiDigit(C)) {
            Value.Kind = TDescriptionValue::TKind::Integer;
            // Reads as many digits as it can: „12“ ends the value, „1.5“ leaves „.5“ for
            // ExpectLineEnd to reject. A lone minus sign and a number too large for the field both
            // fail here.
            const auto [Ptr, Error] = std::from_chars(FLine.data() + FPos, FLine.data() + FLine.size(), Value.Integer);
            if (Error != std::errc())
                Fail("keine gültige ganze Zahl");
            FPos = static_cast<std::size_t>(Ptr - FLine.data());
        } else if (C == '\'' || C == '#') {
            Value.Kind = TDescriptionValue::TKind::String;
            Value.Text = ParseString();
        } else if (C == '[') {
            Value.Kind = TDescriptionValue::TKind::Set;
            ++FPos;
            // „[]“ is a valid empty set. After a comma another element must follow, so „[a,]“
            // fails.
            if (!Accept(']')) {
                do
                    Value.Elements.push_back(Identifier("ein Element"));
                while (Accept(','));
                Expect(']', "am Ende der Menge");
            }
        } else {
            Value.Kind = TDescriptionValue::TKind::Identifier;
            Value.Text = Identifier("ein Wert");
        }
        return Value;
    }

    // 'quoted' parts ('' is a quote) and #NNNN character codes, written one after the other.
    AnsiString ParseString()
    {
        AnsiString Out;
        // Parts must touch: 'a'#13'b' gives three characters, but in 'a' 'b' the blank ends the
        // string and the rest is an error at the line's end.
        while (!AtEnd() && (FLine[FPos] == '\'' || FLine[FPos] == '#')) {
            if (FLine[FPos] == '#') {
                ++FPos;
                unsigned Code = 0;
                const auto [Ptr, Error] = std::from_chars(FLine.data() + FPos, FLine.data() + FLine.size(), Code);
                // Surrogates and numbers above 0x10FFFF are no characters and have no valid UTF-8
                // form.
                if (Error != std::errc() || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF))
                    Fail("ungültiger Zeichencode nach „#“");
                FPos = static_cast<std::size_t>(Ptr - FLine.data());
                AppendUtf8(Out, static_cast<char32_t>(Code));
                continue;
            }
            ++FPos;
            for (;;) {
                if (AtEnd())
                    Fail("Zeichenkette ohne schließendes „'“");
                // A CR that is no line end would read as one in an editor, not here.
                if (FLine[FPos] == '\r')
                    Fail("Wagenrücklauf in einer Zeichenkette; dafür „#13“ schreiben");
                if (FLine[FPos] == '\'') {
                    // For 'It''s' the quote after t has another behind it, so one is added and
                    // both are passed. In '' the second quote has none behind it and closes an
                    // empty string.
                    if (FPos + 1 < FLine.size() && FLine[FPos + 1] == '\'') {
                        Out += '\'';
                        FPos += 2;
                        continue;
                    }
                    ++FPos;
                    break;
                }
                // Copied byte by byte, so UTF-8 text between quotes arrives unchanged.
                Out += FLine[FPos++];
            }
        }
        return Out;
    }
};

} // namespace

AnsiString DescriptionError(std::string_view Source, int Line, const AnsiString &What)
{
    // What comes without a full stop, since one is added here.
    return "Formularbeschreibung " + AnsiString(Source) + ", Zeile " + std::to_string(Line) + ": " + What + ".";
}

TDescriptionObject ParseFormDescription(std::string_view Text, std::string_view Source)
{
    return TParser(Text, Source).ParseRoot();
}
