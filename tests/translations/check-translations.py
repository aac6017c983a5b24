#!/usr/bin/env python3
"""Keeps the translation files honest.

check-translations.py LUPDATE ROOT checks every translations/*.ts under ROOT:

- current with the sources: scripts/update-translations.sh (the same lupdate run and options)
  is run on a copy in a temporary folder, and every entry it adds (a text of the sources the
  file lacks) or drops (a text the sources no longer hold) is named;
- every entry finished: not unfinished, not vanished or obsolete, not empty;
- every translation keeps its source's placeholders (%1, %2, %n), its number of line breaks (for
  a caption of up to three lines; a longer text is a paragraph, wrapped anew) and,
  for a text with "&", its mnemonic.

Each offending entry is named by its context and source text; the exit status is 1 when there
is one, 2 when the check could not run.
"""

import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

PLACEHOLDER = re.compile(r"%L?(\d{1,2}|n)")
UNFINISHED_TYPES = {"unfinished"}
GONE_TYPES = {"vanished", "obsolete"}


class Entry:
    def __init__(self, context, message):
        self.context = context
        self.source = message.findtext("source", default="")
        self.comment = message.findtext("comment", default="")
        self.numerus = message.get("numerus") == "yes"
        translation = message.find("translation")
        self.type = translation.get("type", "") if translation is not None else "unfinished"
        if translation is None:
            self.forms = []
        elif self.numerus:
            self.forms = [form.text or "" for form in translation.findall("numerusform")]
        else:
            self.forms = [translation.text or ""]

    def key(self):
        return (self.context, self.source, self.comment)

    def name(self):
        text = self.source.replace("\n", "\\n")
        comment = f" ({self.comment})" if self.comment else ""
        return f'{self.context}: "{text}"{comment}'


# A text with more line breaks than this is a paragraph, not a caption of fixed lines.
kMostCaptionLineBreaks = 2

def read_entries(path):
    root = ElementTree.parse(path).getroot()
    entries = []
    for context in root.iter("context"):
        name = context.findtext("name", default="")
        entries.extend(Entry(name, message) for message in context.iter("message"))
    return entries


def placeholders(text):
    return {match.group(1) for match in PLACEHOLDER.finditer(text)}


def mnemonics(text):
    """The mnemonic letters of a text: each "&" before a letter that is not a space or "&"."""
    return re.findall(r"&(\S)", text.replace("&&", ""))


def entry_faults(entry):
    """What is wrong with one entry's translation, as short phrases."""
    if entry.type in GONE_TYPES:
        return [f"{entry.type}: its text is no longer in the sources"]
    if entry.type in UNFINISHED_TYPES:
        return ["unfinished"]
    if not entry.forms or any(not form.strip() for form in entry.forms):
        return ["empty translation"]
    faults = []
    wanted = placeholders(entry.source)
    for form in entry.forms:
        have = placeholders(form)
        # A plural form may say its number in words ("ein Eintrag") instead of %n.
        lost = wanted - have - ({"n"} if entry.numerus else set())
        added = have - wanted
        if lost:
            faults.append("loses " + ", ".join("%" + p for p in sorted(lost)) + f' in "{form}"')
        if added:
            faults.append("adds " + ", ".join("%" + p for p in sorted(added)) + f' in "{form}"')
        # A caption of a few lines keeps its lines (its box has room for them); a paragraph of
        # help text is wrapped anew for the words of its language.
        if entry.source.count("\n") <= kMostCaptionLineBreaks and \
                form.count("\n") != entry.source.count("\n"):
            faults.append(
                f"{form.count(chr(10))} line breaks where the source has "
                f"{entry.source.count(chr(10))}")
        if "&" in entry.source and len(mnemonics(form)) != len(mnemonics(entry.source)):
            faults.append(
                f'{len(mnemonics(form))} mnemonics in "{form}" where the source has '
                f"{len(mnemonics(entry.source))}")
    return faults


def currency_faults(root, lupdate, ts):
    """The entries the sources add to or drop from the file, by the repository's own update."""
    with tempfile.TemporaryDirectory() as folder:
        copy = Path(folder) / ts.name
        shutil.copyfile(ts, copy)
        run = subprocess.run(
            ["bash", str(root / "scripts" / "update-translations.sh"), str(copy)],
            env={"LUPDATE": lupdate, "PATH": "/usr/bin:/bin"}, capture_output=True, text=True)
        if run.returncode != 0:
            raise RuntimeError(f"updating a copy of {ts} failed: {run.stderr.strip()}")
        updated = read_entries(copy)
    committed = {entry.key() for entry in read_entries(ts)}
    current = {entry.key() for entry in updated}
    faults = []
    for entry in updated:
        if entry.key() not in committed:
            faults.append(f"{entry.name()}: in the sources but not in the file")
    for entry in read_entries(ts):
        if entry.key() not in current:
            faults.append(f"{entry.name()}: in the file but no longer in the sources")
    return faults


def check(root, lupdate):
    files = sorted((root / "translations").glob("*.ts"))
    if not files:
        raise RuntimeError(f"no translation file in {root / 'translations'}")
    faults = []
    for ts in files:
        relative = ts.relative_to(root)
        faults += [f"{relative}: {fault}" for fault in currency_faults(root, lupdate, ts)]
        for entry in read_entries(ts):
            faults += [f"{relative}: {entry.name()}: {fault}" for fault in entry_faults(entry)]
    return faults


def main():
    if len(sys.argv) != 3:
        print("usage: check-translations.py LUPDATE ROOT", file=sys.stderr)
        return 2
    try:
        faults = check(Path(sys.argv[2]).resolve(), sys.argv[1])
    except (RuntimeError, ElementTree.ParseError, OSError) as error:
        print(error, file=sys.stderr)
        return 2
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} faults; bash scripts/update-translations.sh brings the files up to "
              "date, then translate every new entry", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
