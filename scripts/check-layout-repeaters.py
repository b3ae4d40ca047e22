#!/usr/bin/env python3
"""Checks that no QML document puts a plain Repeater directly inside a Quick layout.

Usage: check-layout-repeaters.py FOLDER...

Qt 6.4's RowLayout, ColumnLayout and GridLayout keep a removed delegate in their arrangement until
their next polish, after the delegate is deleted; a resize in between crashes the program. Inside
a layout the program uses LayoutRepeater, which polishes the layout as soon as its delegates
change. Prints each plain Repeater found there, with its file, line and layout, and fails.
"""

import os
import re
import sys

OPENING = re.compile(r"([A-Za-z_][\w.]*)?\s*\{|\}")


def code_of(line):
    """The line without its strings and its comment."""
    line = re.sub(r'"(?:\\.|[^"\\])*"', '""', line)
    line = re.sub(r"'(?:\\.|[^'\\])*'", "''", line)
    return re.sub(r"//.*", "", line)


def plain_repeaters(path):
    """(line, layout type, layout line) of each plain Repeater whose enclosing type is a layout."""
    found = []
    stack = []  # (name, line) of each open brace; the name is empty for blocks and objects
    in_comment = False
    with open(path, encoding="utf-8") as source:
        for number, line in enumerate(source, 1):
            if in_comment:
                if "*/" not in line:
                    continue
                line = line.split("*/", 1)[1]
                in_comment = False
            line = re.sub(r"/\*.*?\*/", "", code_of(line))
            if "/*" in line:
                line, in_comment = line.split("/*", 1)[0], True
            for match in OPENING.finditer(line):
                if match.group(0) == "}":
                    if stack:
                        stack.pop()
                    continue
                name = match.group(1) or ""
                if name.split(".")[-1] == "Repeater":
                    types = [entry for entry in stack if entry[0][:1].isupper()]
                    if types and types[-1][0].split(".")[-1].endswith("Layout"):
                        found.append((number, types[-1][0], types[-1][1]))
                stack.append((name, number))
    return found


def main(folders):
    failures = 0
    for folder in folders:
        for root, _, files in os.walk(folder):
            for name in sorted(files):
                if not name.endswith(".qml"):
                    continue
                path = os.path.join(root, name)
                for line, layout, layout_line in plain_repeaters(path):
                    failures += 1
                    print(f"{path}:{line}: a Repeater inside the {layout} of line {layout_line}:"
                          " use LayoutRepeater")
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1:]))
