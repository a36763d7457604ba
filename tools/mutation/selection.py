"""Which mutants a run makes: the product's sources, the lines a diff changed, the listed
equivalents left out, and a fixed-seed sample."""

import random
import re
import subprocess
from pathlib import Path

# Product code only: tests, benchmarks, fuzz targets and tools take no mutants.
PRODUCT_FOLDERS = ("runtime", "invoice", "framework", "ui", "app")
SOURCE_SUFFIXES = (".cpp", ".h")
# Generated, and held against its generator over every code point: its tables are data.
GENERATED = {"runtime/UnicodeClasses.cpp"}


def is_product_source(path):
    return (
        path.split("/", 1)[0] in PRODUCT_FOLDERS
        and path.endswith(SOURCE_SUFFIXES)
        and path not in GENERATED
    )


def sources_under(repository, names):
    """The product sources (relative paths) tracked under the files or folders named."""
    listed = subprocess.run(
        ["git", "-C", str(repository), "ls-files", "--cached", "--others", "--exclude-standard"],
        check=True,
        capture_output=True,
        text=True,
    ).stdout.split()
    wanted = [str(Path(name)).rstrip("/") for name in names]
    return sorted(
        path
        for path in listed
        if is_product_source(path)
        and any(w in (".", path) or path.startswith(w + "/") for w in wanted)
        and (Path(repository) / path).exists()
    )


def changed_lines(diff_text):
    """{path: set of line numbers} of the lines a unified diff (-U0) adds or changes."""
    changed = {}
    path = None
    for line in diff_text.splitlines():
        if line.startswith("+++ "):
            name = line[4:].strip()
            path = name[2:] if name.startswith("b/") else None
            if path is not None:
                changed.setdefault(path, set())
        elif line.startswith("@@") and path is not None:
            hunk = re.match(r"@@ -\S+ \+(\d+)(?:,(\d+))? @@", line)
            first, count = int(hunk.group(1)), int(hunk.group(2) or "1")
            changed[path].update(range(first, first + count))
    return {path: lines for path, lines in changed.items() if lines}


def diff_against(repository, base):
    """The changed lines of the working tree against base (a commit, a branch)."""
    diff = subprocess.run(
        ["git", "-C", str(repository), "diff", "-U0", "--no-ext-diff", "--no-color", base, "--"],
        check=True,
        capture_output=True,
        text=True,
    ).stdout
    return changed_lines(diff)


def merge_base(repository, branch="main"):
    return subprocess.run(
        ["git", "-C", str(repository), "merge-base", branch, "HEAD"],
        check=True,
        capture_output=True,
        text=True,
    ).stdout.strip()


def read_equivalents(path):
    """The listed equivalent mutants as {(path, line text, change, line before): reason}.

    The file holds one record per blank-line-separated block:
        runtime/FormatFloat.cpp
            after: std::size_t Pos = Digits.size();
            line: while (Pos > 0) {
            change: `>` -> `>=`
            why: ...
    "after" is the nearest line above with text, which tells a repeated line's places apart.
    """
    equivalents = {}
    if not Path(path).exists():
        return equivalents
    blocks = re.split(r"\n\s*\n", Path(path).read_text(encoding="utf-8"))
    for block in blocks:
        lines = [line for line in block.splitlines() if line.strip() and not line.startswith("#")]
        if not lines:
            continue
        fields = {}
        for line in lines[1:]:
            name, _, value = line.strip().partition(":")
            fields[name] = value.strip()
        if not {"after", "line", "change", "why"} <= fields.keys():
            raise ValueError(f"{path}: a record needs after, line, change and why:\n{block}")
        equivalents[(lines[0].strip(), fields["line"], fields["change"], fields["after"])] = fields["why"]
    return equivalents


def sample(mutants, count, seed):
    """count mutants drawn with a fixed seed: the same sources give the same sample."""
    ordered = sorted(mutants, key=lambda m: (m.path, m.line, m.start, m.change))
    if count >= len(ordered):
        return ordered
    return sorted(random.Random(seed).sample(ordered, count), key=lambda m: (m.path, m.line, m.start, m.change))


def reported_again(report):
    """The mutants a report lists as survived or error, as (path, line, change)."""
    again = set()
    section = None
    for line in report.splitlines():
        if re.fullmatch(r"[a-z]+:", line):
            section = line[:-1]
        elif section in ("survived", "error"):
            place = re.match(r"([^:]+):(\d+): (.+?)    ", line)
            if place:
                again.add((place.group(1), int(place.group(2)), place.group(3)))
    return again
