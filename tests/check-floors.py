#!/usr/bin/env python3
"""The floors of ARCHITECTURE.md hold in the code.

Reads the floor table of ARCHITECTURE.md (floor, folder, its libraries in parentheses), every
CMakeLists.txt under src/ (the targets, their sources and what they link) and the quoted
includes of every source file, and fails when
  - a target of src/ is missing from the table, is listed twice or under another folder, or the
    table names a target that does not exist;
  - a target links a target of a higher floor, or of its own floor in another folder;
  - a file includes a header of a target that its own target neither is nor links (directly or
    through what it links), or of a higher floor;
  - a header under src/ belongs to no target.

Usage: check-floors.py SOURCE_ROOT
"""

import os
import re
import sys
from pathlib import Path

TARGET_COMMANDS = {"add_library", "qt_add_library", "add_executable", "qt_add_executable"}
SOURCE_SUFFIXES = (".cpp", ".h", ".ui")


def read_table(architecture):
    """Maps each library of the floor table to (floor, folder)."""
    floors = {}
    problems = []
    for line in architecture.read_text(encoding="utf-8").splitlines():
        row = re.match(r"\|\s*(\d+)\s*\|([^|]*)\|", line)
        if not row:
            continue
        floor, cell = int(row.group(1)), row.group(2)
        folder = re.match(r"\s*`([^`]+)`", cell)
        libraries = re.search(r"\(([^)]*)\)", cell)
        if not folder or not libraries:
            problems.append(f"ARCHITECTURE.md: floor {floor} row names no folder (libraries): {cell.strip()}")
            continue
        for name in re.findall(r"`([^`]+)`", libraries.group(1)):
            if name in floors:
                problems.append(f"ARCHITECTURE.md: {name} is listed twice")
            floors[name] = (floor, folder.group(1))
    return floors, problems


def cmake_commands(text):
    """The commands of a CMake file as (name, arguments), comments removed."""
    text = re.sub(r"#[^\n]*", "", text)
    for match in re.finditer(r"([A-Za-z_]\w*)\s*\(([^()]*)\)", text):
        yield match.group(1).lower(), match.group(2).split()


def read_targets(src):
    """Maps each target defined under src/ to its folder, source files and linked names."""
    targets = {}
    for cmake in sorted(src.rglob("CMakeLists.txt")):
        folder = cmake.parent
        for command, args in cmake_commands(cmake.read_text(encoding="utf-8")):
            if not args:
                continue
            if command in TARGET_COMMANDS:
                targets[args[0]] = {"folder": folder, "sources": set(), "links": set()}
            if args[0] not in targets:
                continue
            target = targets[args[0]]
            if command in TARGET_COMMANDS or command == "target_sources":
                target["sources"].update(
                    Path(os.path.normpath(folder / a)) for a in args[1:] if a.endswith(SOURCE_SUFFIXES))
            elif command == "target_link_libraries":
                target["links"].update(args[1:])
    for target in targets.values():
        target["links"] &= targets.keys()
    return targets


def closure(targets, name):
    seen, todo = set(), [name]
    while todo:
        for linked in targets[todo.pop()]["links"]:
            if linked not in seen:
                seen.add(linked)
                todo.append(linked)
    return seen


def check(root):
    src = root / "src"
    floors, problems = read_table(root / "ARCHITECTURE.md")
    targets = read_targets(src)

    for name, target in sorted(targets.items()):
        folder = target["folder"].relative_to(src).as_posix()
        if name not in floors:
            problems.append(f"{name} (src/{folder}) is missing from the floor table")
        elif floors[name][1] != folder:
            problems.append(f"{name} is in src/{folder}, the floor table puts it in {floors[name][1]}")
    for name in sorted(floors.keys() - targets.keys()):
        problems.append(f"the floor table names {name}, which no CMakeLists.txt under src/ defines")
    if problems:
        return problems

    def below(user, used):
        """True when user may build on used: a lower floor, or the same floor and folder."""
        (user_floor, user_folder), (used_floor, used_folder) = floors[user], floors[used]
        return used_floor < user_floor or (used_floor == user_floor and used_folder == user_folder)

    for name, target in sorted(targets.items()):
        for linked in sorted(target["links"]):
            if not below(name, linked):
                problems.append(f"{name} (floor {floors[name][0]}) links {linked} (floor {floors[linked][0]})")

    owners = {}
    for name, target in targets.items():
        for source in target["sources"]:
            owners.setdefault(source, set()).add(name)
    for header in sorted(src.rglob("*.h")):
        if header not in owners:
            problems.append(f"{header.relative_to(root)} belongs to no target")

    headers_by_name = {}
    for path in owners:
        headers_by_name.setdefault(path.name, []).append(path)
    for name, target in sorted(targets.items()):
        reachable = closure(targets, name)
        for source in sorted(target["sources"]):
            if source.suffix == ".ui" or not source.exists():
                continue
            for included in re.findall(r'^\s*#\s*include\s+"([^"]+)"', source.read_text(encoding="utf-8"), re.M):
                beside = source.parent / included
                candidates = [beside] if beside in owners else headers_by_name.get(Path(included).name, [])
                if len(candidates) != 1:
                    continue  # generated (ui_*.h) or not one of the program's headers
                used_by = owners[candidates[0]]
                if name in used_by or any(below(name, u) and u in reachable for u in used_by):
                    continue
                used = sorted(used_by)[0]
                where = f"{source.relative_to(root)} ({name}, floor {floors[name][0]}) includes {included}"
                if not below(name, used):
                    problems.append(f"{where} of {used} (floor {floors[used][0]}), a floor above")
                elif used not in reachable:
                    problems.append(f"{where} of {used}, which {name} does not link")
    return problems


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    problems = check(Path(sys.argv[1]).resolve())
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
