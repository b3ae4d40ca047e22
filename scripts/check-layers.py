#!/usr/bin/env python3
"""Checks that every library folder uses only the folders below it.

The order is the list BREVANO_LAYERS in the top CMakeLists.txt, low to high. A folder's sources
may include headers only from folders listed before it (or from itself), and its CMakeLists.txt
may link only the libraries of those folders. Every violation is printed as
"file:line: <folder> may not include <header>" (or "... may not link <library>"); the exit
status is 1 when there is one, 2 when the order cannot be read.

Usage: check-layers.py [source folder]   (default: the folder above this script)
"""

import os
import re
import sys

LAYERS_RE = re.compile(r"set\(\s*BREVANO_LAYERS\s+([^)]*)\)")
INCLUDE_RE = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')
LIBRARY_RE = re.compile(r"\bbrevano_([A-Za-z0-9]+)\b")
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".cxx")


def read_layers(root):
    path = os.path.join(root, "CMakeLists.txt")
    with open(path, encoding="utf-8") as f:
        text = re.sub(r"#[^\n]*", "", f.read())
    match = LAYERS_RE.search(text)
    if not match:
        return None
    return match.group(1).split()


def included_folder(source, header, root):
    """The top folder of the project an include names, or None."""
    if header.startswith("."):
        target = os.path.normpath(os.path.join(os.path.dirname(source), header))
        header = os.path.relpath(target, root)
    parts = header.replace("\\", "/").split("/")
    return parts[0] if len(parts) > 1 else None


def check_sources(root, folder, allowed, layers):
    problems = []
    base = os.path.join(root, folder)
    for directory, _, files in os.walk(base):
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(directory, name)
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    match = INCLUDE_RE.match(line)
                    if not match:
                        continue
                    header = match.group(1)
                    target = included_folder(path, header, root)
                    if target in layers and target not in allowed:
                        problems.append(
                            f"{os.path.relpath(path, root)}:{number}: "
                            f"{folder} may not include {header}")
    return problems


def check_links(root, folder, allowed, layers):
    problems = []
    path = os.path.join(root, folder, "CMakeLists.txt")
    if not os.path.isfile(path):
        return problems
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            code = line.split("#", 1)[0]
            for match in LIBRARY_RE.finditer(code):
                target = match.group(1)
                if target in layers and target not in allowed:
                    problems.append(
                        f"{os.path.relpath(path, root)}:{number}: "
                        f"{folder} may not link brevano_{target}")
    return problems


def main():
    root = os.path.abspath(
        sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    layers = read_layers(root)
    if not layers:
        print(f"{root}/CMakeLists.txt: no BREVANO_LAYERS list", file=sys.stderr)
        return 2

    problems = []
    for index, folder in enumerate(layers):
        if not os.path.isdir(os.path.join(root, folder)):
            continue
        allowed = set(layers[: index + 1])
        problems += check_sources(root, folder, allowed, layers)
        problems += check_links(root, folder, allowed, layers)

    for problem in problems:
        print(problem)
    if problems:
        print(f"layers: {len(problems)} use(s) of a higher folder; order: {' '.join(layers)}")
        return 1
    print(f"layers: ok ({' '.join(layers)})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
