"""The mutant generator over a fixture of C++ source, the choice of mutants for a diff, and which
phases of tests a mutant's file gets."""

import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent.parent))

from mutation import selection  # noqa: E402
from mutation.generator import mutants_of  # noqa: E402
from mutation.runner import phases_of  # noqa: E402

FIXTURE = Path(__file__).resolve().parent / "fixture" / "Sample.cpp"


def changes(source, per_line=10):
    return {(m.line, m.change) for m in mutants_of("runtime/Sample.cpp", source, per_line)}


class GeneratorTest(unittest.TestCase):
    def setUp(self):
        self.source = FIXTURE.read_text(encoding="utf-8")
        self.lines = self.source.split("\n")
        self.found = changes(self.source)

    def line_of(self, text):
        return next(number for number, line in enumerate(self.lines, 1) if text in line)

    def on(self, text):
        number = self.line_of(text)
        return {change for line, change in self.found if line == number}

    def test_each_line_gets_its_faults(self):
        # clang-format off
        cases = [
            ("if (Value < Bounds[0])", {"`<` -> `<=`", "`0` -> `1`", "negated condition"}),
            ("return false;", {"removed `return`", "`false` -> `true`"}),
            ("return Value <= Bounds[1];", {"`<=` -> `<`", "`1` -> `0`"}),
            ("*Out = Value * 2;", {"`*` -> `/`", "`2` -> `3`"}),
            ("Sum += -Value;", {"`+=` -> `-=`"}),
            ("for (int I = 0; I != Value; ++I) {", {"`0` -> `1`", "`!=` -> `==`", "`++` -> `--`"}),
            ("if (I % 3 == 1 && Value > 10)", {"`%` -> `*`", "`3` -> `4`", "`==` -> `!=`", "`1` -> `0`",
                                               "`&&` -> `||`", "`>` -> `>=`", "`10` -> `11`", "negated condition"}),
            ("break;", {"removed `break`"}),
            ("Report(I);", {"removed call `Report(...)`"}),
            ("while (!Done())", {"removed `!`"}),
            ("continue;", {"removed `continue`"}),
            ("return Value - 1;", {"`-` -> `+`", "`1` -> `0`"}),
            ("bool Round = true;", {"`true` -> `false`"}),
        ]
        # clang-format on
        for text, expected in cases:
            with self.subTest(text):
                self.assertEqual(self.on(text), expected)

    def test_nothing_in_comments_strings_preprocessor_logging_or_declarations(self):
        for text in (
            "#define LIMIT",
            "#if VERSION",
            "// a < b",
            "/* if (x == 0)",
            'const char *Text = "a < b',
            "const char Quote = '<';",
            "const char *Raw = R",
            "template <typename TItem>",
            "bool InRange(TItem Value, std::array<int, 2> Bounds)",
            "std::fprintf(stderr",
            "static_assert(",
            "virtual int Sides() const = 0;",
            "int Scale(int Value, int *Out, int &Sum)",
        ):
            with self.subTest(text):
                on_line = self.on(text)
                if "std::array<int, 2>" in text:
                    # The template argument is a constant like any other; its brackets are not operators.
                    self.assertEqual(on_line, {"`2` -> `3`"})
                else:
                    self.assertEqual(on_line, set())

    def test_an_early_return_is_removed_but_not_the_last_statement_of_a_body(self):
        first = self.line_of("void Finish(bool Early)")
        self.assertEqual({c for line, c in self.found if line == first + 3}, {"removed `return`"})
        self.assertEqual({c for line, c in self.found if line == first + 5}, set())

    def test_a_mutant_changes_only_its_token(self):
        line = self.line_of("return Value <= Bounds[1];")
        (mutant,) = [m for m in mutants_of("runtime/Sample.cpp", self.source, 10) if m.line == line and "<=" in m.change]
        mutated = mutant.apply(self.source).split("\n")
        self.assertEqual(mutated[line - 1], "    return Value < Bounds[1];")
        self.assertEqual(mutated[: line - 1] + mutated[line:], self.lines[: line - 1] + self.lines[line:])

    def test_a_negated_condition_keeps_its_statement(self):
        line = self.line_of("if (Value < Bounds[0])")
        (mutant,) = [m for m in mutants_of("runtime/Sample.cpp", self.source, 10) if m.line == line and m.change == "negated condition"]
        self.assertEqual(mutant.apply(self.source).split("\n")[line - 1], "    if (!(Value < Bounds[0]))")

    def test_at_most_the_given_number_a_line_and_the_same_ones_wherever_the_line_stands(self):
        text = "if (I % 3 == 1 && Value > 10)"
        for per_line in (1, 2, 3):
            with self.subTest(per_line=per_line):
                chosen = {c for line, c in changes(self.source, per_line) if line == self.line_of(text)}
                self.assertEqual(len(chosen), per_line)
                moved = "\n\n\n" + self.source
                self.assertEqual(
                    {c for line, c in changes(moved, per_line) if line == self.line_of(text) + 3}, chosen
                )

    def test_a_change_made_twice_on_a_line_names_its_place(self):
        found = changes("int F(int A)\n{\n    return A + 1 + 2;\n}\n")
        self.assertEqual({c for _, c in found if c.startswith("`+`")}, {"`+` -> `-` (1st)", "`+` -> `-` (2nd)"})


class DiffTest(unittest.TestCase):
    DIFF = """diff --git a/runtime/Sample.cpp b/runtime/Sample.cpp
--- a/runtime/Sample.cpp
+++ b/runtime/Sample.cpp
@@ -15 +15 @@ bool InRange(TItem Value, std::array<int, 2> Bounds)
-    if (Value <= Bounds[0])
+    if (Value < Bounds[0])
@@ -30,0 +31,2 @@ int Scale(int Value, int *Out, int &Sum)
+    std::fprintf(stderr, "%d\\n", Value + 1);
+    static_assert(sizeof(int) >= 4);
@@ -40,2 +42,0 @@ class TShape {
-    int Gone = 1;
-    int AlsoGone = 2;
diff --git a/tests/Gone.cpp b/tests/Gone.cpp
deleted file mode 100644
--- a/tests/Gone.cpp
+++ /dev/null
"""

    def test_only_the_lines_a_diff_adds_or_changes(self):
        self.assertEqual(selection.changed_lines(self.DIFF), {"runtime/Sample.cpp": {15, 31, 32}})

    def test_the_mutants_of_a_diff_are_those_on_its_lines(self):
        lines = selection.changed_lines(self.DIFF)["runtime/Sample.cpp"]
        source = FIXTURE.read_text(encoding="utf-8")
        chosen = {(m.line, m.change) for m in mutants_of("runtime/Sample.cpp", source, 10) if m.line in lines}
        self.assertEqual(chosen, {(15, "`<` -> `<=`"), (15, "`0` -> `1`"), (15, "negated condition")})

    def test_product_code_only(self):
        for path, product in (
            ("runtime/FormatFloat.cpp", True),
            ("framework/win32/Dpi.h", True),
            ("app/Program.cpp", True),
            ("runtime/UnicodeClasses.cpp", False),
            ("tests/runtime/FormatFloatTest.cpp", False),
            ("tools/FormLayout.cpp", False),
            ("bench/InvoiceBench.cpp", False),
            ("fuzz/InvoiceFuzz.cpp", False),
            ("runtime/make_unicode_classes.py", False),
        ):
            with self.subTest(path):
                self.assertEqual(selection.is_product_source(path), product)


class EquivalentsTest(unittest.TestCase):
    def test_a_record_names_file_line_text_and_change(self):
        import tempfile

        with tempfile.TemporaryDirectory() as folder:
            listing = Path(folder) / "equivalents.txt"
            listing.write_text(
                "# comment\n\nruntime/Sample.cpp\n    after: return false;\n    line: return Value <= Bounds[1];\n"
                "    change: `<=` -> `<`\n    why: the bounds never meet\n",
                encoding="utf-8",
            )
            equivalents = selection.read_equivalents(listing)
            self.assertEqual(
                equivalents,
                {("runtime/Sample.cpp", "return Value <= Bounds[1];", "`<=` -> `<`", "return false;"): "the bounds never meet"},
            )
            # It names that mutant of the fixture, wherever its lines stand, and no other.
            source = "\n\n" + FIXTURE.read_text(encoding="utf-8")
            named = [m for m in mutants_of("runtime/Sample.cpp", source, 10) if m.place in equivalents]
            self.assertEqual([(m.line, m.change) for m in named], [(19, "`<=` -> `<`")])

    def test_a_repeated_line_is_told_apart_by_the_line_before_it(self):
        source = "int F(int A)\n{\n    if (A)\n        return 1;\n    if (!A)\n        return 1;\n    return 2;\n}\n"
        removed = [m for m in mutants_of("runtime/Sample.cpp", source, 10) if m.change == "removed `return`"]
        self.assertEqual([(m.line, m.line_before) for m in removed], [(4, "if (A)"), (6, "if (!A)")])


class PhasesTest(unittest.TestCase):
    def test_the_end_to_end_tests_run_last_and_only_for_what_only_they_reach(self):
        for path, end_to_end in (
            ("app/Program.cpp", True),
            ("framework/qt/QtTitleBar.cpp", True),
            ("framework/qt/QtHandle.h", True),
            ("app/win32/wWinMain.cpp", False),
            ("framework/Controls.cpp", False),
            ("framework/win32/Win32Controls.cpp", False),
            ("runtime/posix/ExtendedFromText.cpp", False),
            ("ui/MainForm.cpp", False),
        ):
            with self.subTest(path):
                expected = [("unit", "widget"), ("exhaustive",)] + ([("e2e",)] if end_to_end else [])
                self.assertEqual(list(phases_of(path)), expected)


if __name__ == "__main__":
    unittest.main()
