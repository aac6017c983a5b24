#!/usr/bin/env python3
"""tav-cli's lists against the sqlite3 shell on catalogues of several sizes.

    python3 scripts/bench/cli-lists.py --program DIR [--reference DIR] [--runs N] DB...

For each catalogue and both paths: `tav-cli PATH --json` and the text output, and the sqlite3
shell running the very same SQLCOM text and printing every row, each written to a pipe that is
read away. With --reference, the same tav-cli runs of a second program folder (a build from
before a change) are measured in the same rounds. Every case runs once a round, interleaved, the
starting case moving on each round; it prints the fastest and the median wall-clock and CPU time
(user + system) of each case and its ratio to the shell. Pin it to the cores the targets name
(for example `taskset -c 0,1`), as the programs it starts inherit that.
"""

import argparse
import json
import os
import statistics
import subprocess
import sys
import time


def run_once(argv):
    start = time.perf_counter()
    process = subprocess.Popen(argv, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    while process.stdout.read(1 << 16):
        pass
    _, status, usage = os.wait4(process.pid, 0)
    wall = time.perf_counter() - start
    code = os.waitstatus_to_exitcode(status)
    if code not in (0, 1):
        sys.exit("bench: %s ended with status %d" % (" ".join(argv[:2]), code))
    return wall * 1000, (usage.ru_utime + usage.ru_stime) * 1000


def selection_sql(cli, path, database):
    out = subprocess.run([cli, path, "--database", database, "--json"], capture_output=True,
                         check=False).stdout
    report = json.loads(out)
    return report["list"]["SQLCOM"], len(report["list"]["rows"])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True, help="the program folder with tav-cli")
    parser.add_argument("--reference", help="a second program folder, measured alongside")
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("databases", nargs="+")
    args = parser.parse_args()

    programs = [("", os.path.join(args.program, "tav-cli"))]
    if args.reference:
        programs.append((" (reference)", os.path.join(args.reference, "tav-cli")))
    cases = []  # (database, path, name, argv)
    for database in args.databases:
        for path in ("evaporator", "condenser"):
            sql, rows = selection_sql(programs[0][1], path, database)
            print("%s %s: %d rows listed" % (os.path.basename(database), path, rows))
            cases.append((database, path, "sqlite3", ["sqlite3", database, sql]))
            for suffix, cli in programs:
                base = [cli, path, "--database", database]
                cases.append((database, path, "json" + suffix, base + ["--json"]))
                cases.append((database, path, "text" + suffix, base))
    times = {index: ([], []) for index in range(len(cases))}
    order = list(range(len(cases)))
    for round_number in range(args.runs):
        shift = round_number % len(order)
        for index in order[shift:] + order[:shift]:
            wall, cpu = run_once(cases[index][3])
            times[index][0].append(wall)
            times[index][1].append(cpu)
        print("round %d of %d done" % (round_number + 1, args.runs), file=sys.stderr)

    print()
    print("%d interleaved rounds; times in ms; ratio to the sqlite3 shell, fastest (median)"
          % args.runs)
    print("%-18s %-11s %-17s %8s %8s %8s %8s %15s %15s" % (
        "catalogue", "path", "case", "wall min", "wall med", "cpu min", "cpu med", "wall ratio",
        "cpu ratio"))
    shell = {}
    for index, (database, path, name, _) in enumerate(cases):
        wall, cpu = times[index]
        figures = (min(wall), statistics.median(wall), min(cpu), statistics.median(cpu))
        if name == "sqlite3":
            shell[(database, path)] = figures
        reference = shell[(database, path)]
        print("%-18s %-11s %-17s %8.2f %8.2f %8.2f %8.2f %6.3fx (%.3fx) %6.3fx (%.3fx)" % (
            os.path.basename(database), path, name, *figures, figures[0] / reference[0],
            figures[1] / reference[1], figures[2] / reference[2], figures[3] / reference[3]))


if __name__ == "__main__":
    main()
