#!/usr/bin/env python3
"""Names every text that a shipped translation leaves unfinished.

Usage: check_translations.py <lupdate> <list of sources> <ts file>...

Each .ts file is first brought up to date with the sources in a copy, so a text marked since the
translation's last refresh counts as unfinished too. A translation that drops or adds a
placeholder (%1, %n) counts as unfinished: the text would show wrong figures or names.
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

PLACEHOLDER = re.compile(r"%(?:n|L?[1-9])")


def problems(ts_file: Path) -> list[str]:
    found = []
    for context in ET.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if message.get("numerus") == "yes":
                forms = [form.text or "" for form in translation.iter("numerusform")]
            else:
                forms = [translation.text or ""] if translation is not None else [""]
            if kind in ("unfinished", "missing") or not all(forms):
                found.append(f"unfinished: {name}: {source!r}")
                continue
            wanted = sorted(set(PLACEHOLDER.findall(source)))
            for form in forms:
                if sorted(set(PLACEHOLDER.findall(form))) != wanted:
                    found.append(f"placeholders differ: {name}: {source!r} -> {form!r}")
    return found


def main() -> int:
    lupdate, source_list, *ts_files = sys.argv[1:]
    failed = False
    with tempfile.TemporaryDirectory() as folder:
        for shipped in map(Path, ts_files):
            if not shipped.is_file():
                print(f"{shipped.name}: missing")
                failed = True
                continue
            current = Path(folder) / shipped.name
            shutil.copyfile(shipped, current)
            subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete",
                            "@" + source_list, "-ts", str(current)], check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            for problem in problems(current):
                print(f"{shipped.name}: {problem}")
                failed = True
    if failed:
        print("Refresh the sources with the target update_translations, then translate these.")
        return 1
    print(f"{len(ts_files)} translations finished")
    return 0


if __name__ == "__main__":
    sys.exit(main())
