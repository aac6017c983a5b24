#!/usr/bin/env python3
"""check-translations.py on a small tree (one source file, the repository's update script, one
translation file): the clean tree passes, and each kind of fault fails naming its entry.

check-translations-test.py LUPDATE"""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path
from xml.sax.saxutils import escape

HERE = Path(__file__).resolve().parent
CHECK = HERE / "check-translations.py"
UPDATE_SCRIPT = HERE.parent.parent / "scripts" / "update-translations.sh"
LUPDATE = sys.argv.pop(1) if len(sys.argv) > 1 else "/usr/lib/qt6/bin/lupdate"

SOURCE_TEXTS = ["&Calculate", "Model %1 of %2", "First line\nSecond line", "Discount",
                "A paragraph\nof help\nwrapped at\nits width"]
PLURAL_TEXT = "%n item(s)"


def source_file(texts):
    lines = ['#include <QCoreApplication>', "void texts(int n) {"]
    for text in texts:
        quoted = text.replace("\n", "\\n")
        lines.append(f'    QCoreApplication::translate("Screen", "{quoted}");')
    lines.append(f'    QCoreApplication::translate("Screen", "{PLURAL_TEXT}", nullptr, n);')
    lines.append("}")
    return "\n".join(lines) + "\n"


# The finished German of the clean tree.
TRANSLATIONS = {
    "&Calculate": "&Berechnen",
    "Model %1 of %2": "Modell %1 von %2",
    "First line\nSecond line": "Erste Zeile\nZweite Zeile",
    "Discount": "Rabatt",
    # a paragraph is wrapped anew in its language: its line count may differ
    "A paragraph\nof help\nwrapped at\nits width": "Ein Absatz Hilfe,\numbrochen",
}
PLURAL_FORMS = ["ein Eintrag", "%n Einträge"]


def message(source, translation, kind=None):
    kind_attribute = f' type="{kind}"' if kind else ""
    return (f"    <message>\n        <source>{escape(source)}</source>\n"
            f"        <translation{kind_attribute}>{escape(translation)}</translation>\n"
            "    </message>\n")


def plural_message(forms):
    body = "".join(f"<numerusform>{escape(form)}</numerusform>" for form in forms)
    return (f'    <message numerus="yes">\n        <source>{escape(PLURAL_TEXT)}</source>\n'
            f"        <translation>{body}</translation>\n    </message>\n")


def translation_file(messages):
    return ('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
            '<TS version="2.1" language="de_DE">\n<context>\n    <name>Screen</name>\n'
            + "".join(messages) + "</context>\n</TS>\n")


def clean_messages(translations=None, kinds=None, forms=None):
    translations = {**TRANSLATIONS, **(translations or {})}
    kinds = kinds or {}
    return ([message(source, translations[source], kinds.get(source)) for source in TRANSLATIONS]
            + [plural_message(forms or PLURAL_FORMS)])


# name, the texts of the source file, the translation file's entries, expected message parts
# (none: the check passes).
CASES = [
    ("Clean", SOURCE_TEXTS, clean_messages(), None),
    ("PluralFormSayingItsNumberInWords", SOURCE_TEXTS, clean_messages(forms=["ein", "%n"]), None),
    ("NewTextInTheSources", SOURCE_TEXTS + ["Back"], clean_messages(),
     ['Screen: "Back": in the sources but not in the file']),
    ("TextGoneFromTheSources", [t for t in SOURCE_TEXTS if t != "Discount"], clean_messages(),
     ['Screen: "Discount": in the file but no longer in the sources']),
    ("Unfinished", SOURCE_TEXTS, clean_messages(kinds={"Discount": "unfinished"}),
     ['Screen: "Discount": unfinished']),
    ("Vanished", SOURCE_TEXTS,
     clean_messages() + [message("Old text", "Alter Text", "vanished")],
     ['Screen: "Old text": vanished', 'Screen: "Old text": in the file but no longer']),
    ("Obsolete", SOURCE_TEXTS,
     clean_messages() + [message("Old text", "Alter Text", "obsolete")],
     ['Screen: "Old text": obsolete', 'Screen: "Old text": in the file but no longer']),
    ("Empty", SOURCE_TEXTS, clean_messages({"Discount": "  "}),
     ['Screen: "Discount": empty translation']),
    ("EmptyPluralForm", SOURCE_TEXTS, clean_messages(forms=["ein Eintrag", ""]),
     ['Screen: "%n item(s)": empty translation']),
    ("LostPlaceholder", SOURCE_TEXTS, clean_messages({"Model %1 of %2": "Modell %1"}),
     ['Screen: "Model %1 of %2": loses %2']),
    ("AddedPlaceholder", SOURCE_TEXTS, clean_messages({"Discount": "Rabatt %1"}),
     ['Screen: "Discount": adds %1']),
    ("PlaceholderInAPluralForm", SOURCE_TEXTS, clean_messages(forms=["ein Eintrag", "%1 Einträge"]),
     ['Screen: "%n item(s)": adds %1']),
    ("LostLineBreak", SOURCE_TEXTS,
     clean_messages({"First line\nSecond line": "Erste Zeile Zweite Zeile"}),
     ['Screen: "First line\\nSecond line": 0 line breaks where the source has 1']),
    ("LostMnemonic", SOURCE_TEXTS, clean_messages({"&Calculate": "Berechnen"}),
     ['Screen: "&Calculate": 0 mnemonics']),
    ("TwoMnemonics", SOURCE_TEXTS, clean_messages({"&Calculate": "&Be&rechnen"}),
     ['Screen: "&Calculate": 2 mnemonics']),
    ("EscapedAmpersandIsNoMnemonic", SOURCE_TEXTS, clean_messages({"&Calculate": "Be&&rechnen"}),
     ['Screen: "&Calculate": 0 mnemonics']),
]


class CheckTranslations(unittest.TestCase):
    def run_check(self, texts, messages):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            (root / "src").mkdir()
            (root / "src" / "Screen.cpp").write_text(source_file(texts), encoding="utf-8")
            (root / "scripts").mkdir()
            shutil.copy(UPDATE_SCRIPT, root / "scripts")
            (root / "translations").mkdir()
            ts = root / "translations" / "tav_de.ts"
            ts.write_text(translation_file(messages), encoding="utf-8")
            before = ts.read_bytes()
            run = subprocess.run([sys.executable, str(CHECK), LUPDATE, str(root)],
                                 capture_output=True, text=True)
            self.assertEqual(ts.read_bytes(), before, "the committed file is left as it is")
            return run


def make_case(texts, messages, expected):
    def test(self):
        run = self.run_check(texts, messages)
        if expected is None:
            self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
            return
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        for part in expected:
            self.assertIn(part, run.stdout)
        # Only the entries at fault are named.
        named = [line for line in run.stdout.splitlines() if line]
        self.assertEqual(len(named), len(expected), run.stdout)
    return test


for case_name, case_texts, case_messages, case_expected in CASES:
    setattr(CheckTranslations, f"test{case_name}", make_case(case_texts, case_messages, case_expected))


if __name__ == "__main__":
    unittest.main()
