#!/usr/bin/env python3
"""check-floors.py on small trees: a clean tree passes, and each kind of breach fails with its
message."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).with_name("check-floors.py")

TABLE = """| Floor | Folder (libraries) | Holds | May use |
|---|---|---|---|
| 0 | `low` (`tav_low`) | a | b |
| 1 | `low` (`tav_low_ui`) | a | b |
| 1 | `side` (`tav_side`) | a | b |
| 2 | `high` (`tav_high`, `high-tool`) | a | b |
"""

# The clean tree: high links low_ui, which links low; side links low.
FILES = {
    "src/low/CMakeLists.txt": "qt_add_library(tav_low STATIC Low.cpp Low.h)\n"
    "# a comment (with parentheses) naming tav_high\n"
    "qt_add_library(tav_low_ui STATIC\n  LowUi.cpp LowUi.h\n)\n"
    "target_link_libraries(tav_low_ui PUBLIC tav_low Qt6::Widgets)\n",
    "src/low/Low.h": "#pragma once\n",
    "src/low/Low.cpp": '#include "Low.h"\n#include <QString>\n',
    "src/low/LowUi.h": '#pragma once\n#include "Low.h"\n',
    "src/low/LowUi.cpp": '#include "LowUi.h"\n#include "ui_LowUi.h"\n',
    "src/side/CMakeLists.txt": "qt_add_library(tav_side STATIC Side.cpp Side.h)\n"
    "target_link_libraries(tav_side PUBLIC tav_low)\n",
    "src/side/Side.h": '#pragma once\n#include "Low.h"\n',
    "src/side/Side.cpp": '#include "Side.h"\n',
    "src/high/CMakeLists.txt": "qt_add_library(tav_high STATIC High.cpp High.h)\n"
    "target_link_libraries(tav_high PUBLIC tav_low_ui)\n"
    "qt_add_executable(high-tool main.cpp)\ntarget_link_libraries(high-tool PRIVATE tav_high)\n",
    "src/high/High.h": '#pragma once\n#include "LowUi.h"\n',
    "src/high/High.cpp": '#include "High.h"\n#include "Low.h"\n',
    "src/high/main.cpp": '#include "High.h"\n',
}

# name, changed files (text appended to a file, or None to remove it), expected message part.
CASES = [
    ("Clean", {}, None),
    ("IncludeOfAHigherFloor", {"src/low/Low.cpp": '#include "High.h"\n'},
     "includes High.h of tav_high (floor 2), a floor above"),
    ("IncludeOfTheUiLibraryBesideIt", {"src/low/Low.h": '#include "LowUi.h"\n'},
     "includes LowUi.h of tav_low_ui (floor 1), a floor above"),
    ("IncludeOfALibraryNotLinked", {"src/high/High.cpp": '#include "Side.h"\n'},
     "includes Side.h of tav_side, which tav_high does not link"),
    ("LinkToAHigherFloor", {"src/low/CMakeLists.txt": "target_link_libraries(tav_low PRIVATE tav_high)\n"},
     "tav_low (floor 0) links tav_high (floor 2)"),
    ("LinkOnTheSameFloorInAnotherFolder",
     {"src/side/CMakeLists.txt": "target_link_libraries(tav_side PRIVATE tav_low_ui)\n"},
     "tav_side (floor 1) links tav_low_ui (floor 1)"),
    ("TargetMissingFromTheTable", {"src/side/CMakeLists.txt": "add_library(tav_extra STATIC Side.cpp)\n"},
     "tav_extra (src/side) is missing from the floor table"),
    ("TargetInAnotherFolderThanTheTableSays",
     {"src/side/CMakeLists.txt": None,
      "src/high/CMakeLists.txt": "qt_add_library(tav_side STATIC ../side/Side.cpp ../side/Side.h)\n"},
     "tav_side is in src/high, the floor table puts it in side"),
    ("HeaderOfNoTarget", {"src/side/Stray.h": "#pragma once\n"}, "src/side/Stray.h belongs to no target"),
]


def make_tree(root, changes):
    files = dict(FILES)
    for path, text in changes.items():
        files[path] = None if text is None else files.get(path, "") + text
    (root / "ARCHITECTURE.md").write_text("# Architecture\n\n" + TABLE + "\nMore text.\n")
    for path, text in files.items():
        if text is not None:
            (root / path).parent.mkdir(parents=True, exist_ok=True)
            (root / path).write_text(text)


class FloorCheck(unittest.TestCase):
    def test_cases(self):
        for name, changes, message in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                make_tree(Path(folder), changes)
                run = subprocess.run([sys.executable, str(CHECK), folder], capture_output=True, text=True)
                if message is None:
                    self.assertEqual((run.returncode, run.stdout), (0, ""))
                else:
                    self.assertEqual(run.returncode, 1, run.stdout)
                    self.assertIn(message, run.stdout)


if __name__ == "__main__":
    unittest.main()
