"""A C++ tokenizer for the mutant generator.

It knows what must never be mutated: comments, string and character literals (raw strings too)
and preprocessor lines (with their continuations). Each token records whether white space stands
on either side of it: the sources are clang-formatted, which writes binary operators with a blank
on both sides and template brackets, unary operators and declarators without, so that spacing
tells `a < b` from `std::array<int, 2>` and `a * b` from `TForm *Form`.
"""

import re
from dataclasses import dataclass

PUNCTUATORS = sorted(
    """
    ... <<= >>= <=> ->* :: -> ++ -- << >> <= >= == != && || += -= *= /= %= &= |= ^= .* ##
    { } [ ] ( ) ; : , . ? ~ ! + - * / % ^ & | = < > #
    """.split(),
    key=len,
    reverse=True,
)

IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z_0-9]*")
# A preprocessing number: digits, letters, digit separators, points and signed exponents.
NUMBER = re.compile(r"\.?[0-9](?:[eEpP][+-]|'[0-9A-Za-z_]|[0-9A-Za-z_.])*")
STRING_PREFIX = re.compile(r"(?:u8|u|U|L)?R?\"|(?:u8|u|U|L)?'")


@dataclass
class Token:
    kind: str  # "identifier", "number", "string", "char" or "punct"
    text: str
    start: int  # offset in the source
    end: int
    line: int  # 1-based
    space_before: bool
    space_after: bool = False


def _skip_string(source, pos, quote_start):
    """The end of the string or character literal whose opening quote is at quote_start."""
    quote = source[quote_start]
    if source[pos:quote_start].endswith("R") and quote == '"':
        close = source.index("(", quote_start)
        delimiter = source[quote_start + 1 : close]
        return source.index(")" + delimiter + '"', close) + len(delimiter) + 2
    i = quote_start + 1
    while source[i] != quote:
        i += 2 if source[i] == "\\" else 1
    return i + 1


def tokenize(source):
    """The tokens of source outside comments and preprocessor lines."""
    tokens = []
    pos = 0
    line = 1
    at_line_start = True
    space = True
    length = len(source)
    while pos < length:
        char = source[pos]
        if char == "\n":
            line += 1
            pos += 1
            at_line_start = space = True
            continue
        if char in " \t\r\f\v":
            pos += 1
            space = True
            continue
        if source.startswith("//", pos):
            pos = source.find("\n", pos)
            pos = length if pos < 0 else pos
            space = True
            continue
        if source.startswith("/*", pos):
            end = source.index("*/", pos + 2) + 2
            line += source.count("\n", pos, end)
            pos = end
            space = True
            continue
        if char == "#" and at_line_start:
            # A directive runs to the first line end that no backslash continues.
            while pos < length and source[pos] != "\n":
                if source.startswith("\\\n", pos):
                    line += 1
                    pos += 2
                elif source.startswith("//", pos):
                    pos = source.find("\n", pos)
                    pos = length if pos < 0 else pos
                elif source.startswith("/*", pos):
                    end = source.index("*/", pos + 2) + 2
                    line += source.count("\n", pos, end)
                    pos = end
                else:
                    pos += 1
            continue
        at_line_start = False
        start = pos
        prefix = STRING_PREFIX.match(source, pos)
        number = NUMBER.match(source, pos)
        if prefix:
            quote_start = prefix.end() - 1
            pos = _skip_string(source, pos, quote_start)
            # A user-defined literal's suffix belongs to the literal.
            suffix = IDENTIFIER.match(source, pos)
            pos = suffix.end() if suffix else pos
            kind = "string" if source[quote_start] == '"' else "char"
        elif number:
            pos = number.end()
            kind = "number"
        elif IDENTIFIER.match(source, pos):
            pos = IDENTIFIER.match(source, pos).end()
            kind = "identifier"
        else:
            text = next((p for p in PUNCTUATORS if source.startswith(p, pos)), char)
            pos += len(text)
            kind = "punct"
        if tokens and tokens[-1].end == start:
            tokens[-1].space_after = False
        elif tokens:
            tokens[-1].space_after = True
        text = source[start:pos]
        tokens.append(Token(kind, text, start, pos, line, space))
        line += text.count("\n")
        space = False
    if tokens:
        tokens[-1].space_after = True
    return tokens
