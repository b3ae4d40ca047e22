#!/usr/bin/env python3
"""Checks that every interface text of the sources has a finished translation in each catalogue.

Usage: check-translations.py LUPDATE ROOT CATALOGUE... -- FOLDER...
       check-translations.py --update LUPDATE ROOT CATALOGUE... -- FOLDER...

lupdate reads the source folders (C++ tr/translate/QT_TR_NOOP, QML qsTr) into a scratch
catalogue; each committed catalogue must hold the same texts (context, source, comment), each
with a translation that is finished and not empty. Every missing, unfinished or stale text is
printed. With --update the committed catalogues are first brought up to date with lupdate (new
texts added as unfinished, stale ones dropped), ready for their translations to be written.

The catalogue of the source language itself (Italian) holds only the texts with plural forms
("%n"): their sources are written in the plural, and it gives the singular and the plural of each.
"""

import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def lupdate(tool, root, folders, catalogue, extra=()):
    command = [tool, "-I", root, "-no-obsolete", "-locations", "none", "-silent", *extra]
    command += [os.path.join(root, f) for f in folders] + ["-ts", catalogue]
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"lupdate failed:\n{result.stdout}{result.stderr}")


SOURCE_LANGUAGE = "it"


def language(catalogue):
    return ET.parse(catalogue).getroot().get("language", "")


def messages(catalogue):
    found = {}
    for context in ET.parse(catalogue).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            key = (name, message.findtext("source", ""), message.findtext("comment", ""))
            found[key] = message
    return found


def unfinished(message):
    translation = message.find("translation")
    if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
        return True
    forms = translation.findall("numerusform")
    if message.get("numerus") == "yes":
        return not forms or any(not (f.text or "").strip() for f in forms)
    return not (translation.text or "").strip()


def describe(key):
    context, source, comment = key
    return f"{context}: \"{source}\"" + (f" ({comment})" if comment else "")


def main(argv):
    update = argv[:1] == ["--update"]
    if update:
        argv = argv[1:]
    if "--" not in argv or len(argv) < 4:
        sys.exit(__doc__)
    split = argv.index("--")
    tool, root, catalogues, folders = argv[0], argv[1], argv[2:split], argv[split + 1:]
    folders = [f for f in folders if os.path.isdir(os.path.join(root, f))]

    if update:
        for catalogue in catalogues:
            extra = ["-source-language", SOURCE_LANGUAGE]
            if os.path.basename(catalogue).endswith(f"_{SOURCE_LANGUAGE}.ts"):
                extra += ["-target-language", SOURCE_LANGUAGE, "-pluralonly"]
            lupdate(tool, root, folders, catalogue, extra)

    with tempfile.TemporaryDirectory() as scratch:
        fresh = os.path.join(scratch, "sources.ts")
        lupdate(tool, root, folders, fresh)
        wanted = messages(fresh)

    faults = 0
    plurals = {key: message for key, message in wanted.items() if message.get("numerus") == "yes"}
    for catalogue in catalogues:
        have = messages(catalogue)
        name = os.path.basename(catalogue)
        expected = plurals if language(catalogue) == SOURCE_LANGUAGE else wanted
        for key in sorted(expected):
            if key not in have:
                print(f"{name}: missing {describe(key)}")
                faults += 1
            elif unfinished(have[key]):
                print(f"{name}: not translated {describe(key)}")
                faults += 1
            elif (wanted[key].get("numerus") == "yes") != (have[key].get("numerus") == "yes"):
                print(f"{name}: plural forms differ from the source {describe(key)}")
                faults += 1
        for key in sorted(set(have) - set(expected)):
            print(f"{name}: no longer in the sources {describe(key)}")
            faults += 1

    if faults:
        print(f"{faults} catalogue entries to fix; run this script with --update to add and drop "
              "texts, then write the translations")
        return 1
    print(f"{len(wanted)} texts translated in {len(catalogues)} catalogues")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
