"""The mutants of one C++ source: one small fault each, found on the tokens of tokenize().

Expression faults: relational and equality operators, arithmetic and logical operators, `!`
removed, boolean and integer constants. Statement faults, inside function bodies only: a call
statement, a `return`, `break` or `continue` removed, an `if`/`while` condition negated.
"""

import hashlib
from dataclasses import dataclass

from .lexer import tokenize

RELATIONAL = {"<": "<=", "<=": "<", ">": ">=", ">=": ">", "==": "!=", "!=": "=="}
ARITHMETIC = {"+": "-", "-": "+", "*": "/", "/": "*", "%": "*"}
ASSIGNING = {"+=": "-=", "-=": "+=", "*=": "/=", "/=": "*=", "++": "--", "--": "++"}
LOGICAL = {"&&": "||", "||": "&&"}
BOOLEANS = {"true": "false", "false": "true"}

KEYWORDS = set(
    """alignas alignof asm auto bool break case catch char class co_await co_return co_yield
    concept const consteval constexpr constinit const_cast continue decltype default delete do
    double dynamic_cast else enum explicit export extern float for friend goto if inline int long
    mutable namespace new noexcept operator private protected public register reinterpret_cast
    requires return short signed sizeof static static_assert static_cast struct switch template
    throw try typedef typeid typename union unsigned using virtual void volatile wchar_t while""".split()
)
# Statements that only report: standard error, Qt's message handler, the debugger's output.
LOGGING = {"stderr", "qDebug", "qInfo", "qWarning", "qCritical", "OutputDebugStringA", "OutputDebugStringW"}
# What may stand between a function's closing parenthesis and its body.
BODY_PREFIX = {")", "]", "else", "do", "try", "const", "noexcept", "override", "final", "mutable"}
TRAILING_TYPE = {"*", "&", "::", "<", ">", ",", "const"}


@dataclass(frozen=True)
class Mutant:
    path: str  # relative to the repository
    line: int
    start: int  # the source text [start, end) becomes replacement
    end: int
    replacement: str
    change: str  # what the fault is, e.g. "`<` -> `<=`"
    line_text: str  # the line, stripped: with path and change, names the mutant across edits
    line_before: str  # the nearest line above with text, stripped: tells repeated lines apart

    def apply(self, source):
        return source[: self.start] + self.replacement + source[self.end :]

    @property
    def key(self):
        return (self.path, self.line_text, self.change)

    @property
    def place(self):
        """The key with the line before: what an equivalent's record names."""
        return self.key + (self.line_before,)


def _matching_brackets(tokens):
    match = {}
    stack = []
    for i, token in enumerate(tokens):
        if token.kind != "punct":
            continue
        if token.text in "([{":
            stack.append(i)
        elif token.text in ")]}" and stack:
            opening = stack.pop()
            match[opening] = i
            match[i] = opening
    return match


def _integer_successor(text):
    """The literal one further from the original (0 and 1 swap), or None for a floating literal."""
    digits = text.replace("'", "")
    lower = digits.lower()
    body = lower.rstrip("ul")
    suffix = digits[len(body) :]
    if body.startswith("0x"):
        if any(c in body for c in ".p"):
            return None
        value, base = int(body, 16), 16
    elif body.startswith("0b"):
        value, base = int(body, 2), 2
    elif body.isdigit():
        value, base = int(body, 8 if len(body) > 1 and body.startswith("0") else 10), 10
    else:
        return None
    new = {0: 1, 1: 0}.get(value, value + 1)
    if base == 16:
        written = "0x" + format(new, "X")
    elif base == 2:
        written = "0b" + format(new, "b")
    else:
        written = str(new)
    return written + suffix


class _Reader:
    def __init__(self, path, source):
        self.path = path
        self.source = source
        self.lines = source.split("\n")
        self.tokens = tokenize(source)
        self.match = _matching_brackets(self.tokens)
        self.skipped = set()  # token indices that take no mutant
        self.found = []

    def text(self, i):
        return self.tokens[i].text if 0 <= i < len(self.tokens) else ""

    def add(self, first, last, replacement, change):
        """A mutant replacing the source of tokens[first..last]."""
        token = self.tokens[first]
        self.found.append(
            Mutant(
                self.path,
                token.line,
                token.start,
                self.tokens[last].end,
                replacement,
                change,
                self.lines[token.line - 1].strip(),
                next((line.strip() for line in reversed(self.lines[: token.line - 1]) if line.strip()), ""),
            )
        )

    def opens_body(self, i):
        """Whether the `{` at i opens a function body, a lambda's or a block of statements."""
        before = i - 1
        if self.text(before) in BODY_PREFIX:
            return True
        # A trailing return type: `) -> TControl * {`.
        while before >= 0 and (self.tokens[before].kind == "identifier" or self.text(before) in TRAILING_TYPE):
            before -= 1
        return self.text(before) == "->" and self.text(before - 1) == ")"

    # The statements of a body: statement faults, and the logging statements left alone.

    def block(self, first, end, nested):
        i = first
        while i < end:
            i = self.statement(i, end, nested)

    def statement(self, i, end, nested):
        word = self.text(i)
        if word == "{":
            close = self.match.get(i, end)
            self.block(i + 1, close, True)
            return close + 1
        if word in ("if", "while", "switch", "for", "catch"):
            paren = i + 1
            if self.text(paren) == "constexpr":
                paren += 1
            close = self.match.get(paren)
            if close is None:
                return i + 1
            if word in ("if", "while") and paren == i + 1:
                self.negate(paren, close)
            self.expression(paren + 1, close)
            after = self.statement(close + 1, end, True)
            if word == "if" and self.text(after) == "else":
                after = self.statement(after + 1, end, True)
            return after
        if word in ("do", "try"):
            after = self.statement(i + 1, end, True)
            while word == "try" and self.text(after) == "catch":
                after = self.statement(after, end, True)
            if word == "do" and self.text(after) == "while":
                close = self.match.get(after + 1, after + 1)
                self.negate(after + 1, close)
                self.expression(after + 2, close)
                after = close + 2
            return after
        if word in ("case", "default"):
            while i < end and self.text(i) != ":":
                self.skipped.add(i)
                i += 1
            return i + 1
        semicolon = self.expression(i, end)
        tokens = range(i, semicolon + 1)
        if any(self.text(t) in LOGGING for t in tokens):
            self.skipped.update(tokens)
        elif word in ("break", "continue") or (word == "return" and self.text(i + 1) == ";"):
            if nested or self.text(semicolon + 1) != "}":
                self.add(i, semicolon, "{}", f"removed `{word}`")
        elif word == "return":
            # Without a value to return the function would run off its end: only early returns.
            if nested:
                self.add(i, semicolon, "{}", "removed `return`")
        elif self.is_call(i, semicolon):
            self.add(i, semicolon, "{}", f"removed call `{self.text(self.last_name(i, semicolon))}(...)`")
        return semicolon + 1

    def expression(self, i, end):
        """Walks to the `;` that ends the statement at i (or to end), entering lambdas' bodies."""
        while i < end and self.text(i) != ";":
            if self.text(i) == "{" and self.opens_body(i):
                close = self.match.get(i, end)
                self.block(i + 1, close, False)
                i = close + 1
            elif self.text(i) in ("(", "[", "{"):
                self.expression(i + 1, self.match.get(i, end))
                i = self.match.get(i, end) + 1
            else:
                i += 1
        return i

    def negate(self, paren, close):
        inner = range(paren + 1, close)
        if any(self.text(t) == ";" for t in inner) or not inner:
            return
        # A lone `a == b` negated is `a != b`, and `!a` negated is `a`: the operator's own mutants.
        outer = []
        t = paren + 1
        while t < close:
            outer.append(self.text(t))
            t = self.match[t] + 1 if self.text(t) in ("(", "[", "{") and t in self.match else t + 1
        if ({"==", "!="} & set(outer) or outer[0] == "!") and not ({"&&", "||", "?"} & set(outer)):
            return
        condition = self.source[self.tokens[paren + 1].start : self.tokens[close - 1].end]
        self.add(paren, close, f"(!({condition}))", "negated condition")

    def is_call(self, first, semicolon):
        """A statement that is only a call: `Name(...)`, `a.b->Do(...)`, `Ns::F(x).G()`."""
        i = first
        previous_was_name = False
        if self.text(i) == "::":
            i += 1
        word = self.text(i)
        if self.tokens[i].kind != "identifier" or word in KEYWORDS or (word.isupper() and len(word) > 1):
            return False
        saw_call = False
        while i < semicolon:
            token = self.tokens[i]
            if token.kind == "identifier":
                if previous_was_name or (token.text in KEYWORDS and token.text != "this"):
                    return False
                previous_was_name = True
                i += 1
            elif token.text in (".", "->", "::"):
                previous_was_name = False
                i += 1
            elif token.text == "(":
                saw_call = True
                previous_was_name = False
                i = self.match.get(i, semicolon) + 1
            else:
                return False
        return saw_call and self.text(semicolon - 1) == ")"

    def last_name(self, first, semicolon):
        """The name of the function a call statement calls last."""
        i = semicolon - 1
        while i > first and self.text(i) == ")":
            i = self.match.get(i, first) - 1
        return i

    # Expression faults, wherever code stands.

    def expressions(self):
        for i, token in enumerate(self.tokens):
            if i in self.skipped:
                continue
            text = token.text
            binary = token.space_before and token.space_after
            if token.kind == "punct" and self.text(i - 1) != "operator":
                if binary and text in RELATIONAL:
                    self.add(i, i, RELATIONAL[text], f"`{text}` -> `{RELATIONAL[text]}`")
                elif binary and text in ARITHMETIC:
                    self.add(i, i, ARITHMETIC[text], f"`{text}` -> `{ARITHMETIC[text]}`")
                elif binary and text in LOGICAL:
                    self.add(i, i, LOGICAL[text], f"`{text}` -> `{LOGICAL[text]}`")
                elif text in ASSIGNING and (binary or text in ("++", "--")):
                    self.add(i, i, ASSIGNING[text], f"`{text}` -> `{ASSIGNING[text]}`")
                elif text == "!" and not token.space_after:
                    self.add(i, i, "", "removed `!`")
            elif token.kind == "identifier" and text in BOOLEANS:
                self.add(i, i, BOOLEANS[text], f"`{text}` -> `{BOOLEANS[text]}`")
            elif token.kind == "number" and not self.is_pure_specifier(i):
                successor = _integer_successor(text)
                if successor is not None:
                    self.add(i, i, successor, f"`{text}` -> `{successor}`")

    def is_pure_specifier(self, i):
        return self.text(i) == "0" and self.text(i - 1) == "=" and self.text(i + 1) == ";" and self.text(i - 2) in BODY_PREFIX

    def skip_compile_time_checks(self):
        for i, token in enumerate(self.tokens):
            if token.text == "static_assert" and self.text(i + 1) == "(":
                self.skipped.update(range(i, self.match.get(i + 1, i) + 1))

    def read(self):
        self.skip_compile_time_checks()
        i = 0
        while i < len(self.tokens):
            if self.text(i) == "{" and self.opens_body(i) and i in self.match:
                self.block(i + 1, self.match[i], False)
                i = self.match[i] + 1
            else:
                i += 1
        self.expressions()
        return self.found


def _numbered(mutants):
    """Changes that occur twice on one line carry their place: "`<` -> `<=` (2nd)"."""
    count = {}
    for mutant in mutants:
        count[(mutant.line, mutant.change)] = count.get((mutant.line, mutant.change), 0) + 1
    seen = {}
    result = []
    for mutant in sorted(mutants, key=lambda m: m.start):
        key = (mutant.line, mutant.change)
        if count[key] > 1:
            seen[key] = seen.get(key, 0) + 1
            ordinal = {1: "1st", 2: "2nd", 3: "3rd"}.get(seen[key], f"{seen[key]}th")
            mutant = Mutant(**{**mutant.__dict__, "change": f"{mutant.change} ({ordinal})"})
        result.append(mutant)
    return result


def _few_per_line(mutants, per_line):
    """At most per_line mutants a line, chosen by the line's text and the change, so that the
    same line gives the same mutants wherever it moves."""
    by_line = {}
    for mutant in mutants:
        by_line.setdefault(mutant.line, []).append(mutant)
    chosen = []
    for line_mutants in by_line.values():
        line_mutants.sort(key=lambda m: hashlib.sha1("\0".join(m.key).encode()).hexdigest())
        chosen.extend(line_mutants[:per_line])
    return sorted(chosen, key=lambda m: (m.start, m.change))


def mutants_of(path, source, per_line=3):
    """The mutants of the C++ source at path (relative to the repository), sorted by place."""
    return _few_per_line(_numbered(_Reader(path, source).read()), per_line)
