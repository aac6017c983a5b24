#!/usr/bin/env python3
"""The measuring half of scripts/bench.sh: runs every case interleaved, several rounds, and prints
min and median of wall-clock and CPU time, peak memory, and the ratios the targets are set in.

Each run is one process: wall time from its start to its end, CPU time (user + system) and peak
resident memory from the kernel's accounting of that process (wait4). The desktop program runs
under the X server bench.sh starts, with the probe library preloaded.
"""

import argparse
import json
import os
import statistics
import subprocess
import sys
import time


class Case:
    def __init__(self, name, argv, env=None, probe=None):
        self.name = name
        self.argv = argv
        self.env = env or {}
        self.probe = probe  # "shown" or "calculate" for the desktop programs
        self.wall = []
        self.cpu = []
        self.rss = []
        self.reported = []  # wall ms the probe printed (Calculate to list shown)
        self.reported_cpu = []  # CPU ms of the same


def run_once(case, probe_library, rss_file):
    env = dict(os.environ)
    env.update(case.env)
    argv = case.argv
    if case.probe:
        # Through env, so that the probe is loaded into the program only, not into time.
        argv = ["env", "TAV_BENCH_PROBE=" + case.probe, "LD_PRELOAD=" + probe_library] + argv
    start = time.perf_counter()
    # /usr/bin/time reports the program's own peak memory (a child of this script would count the
    # script's memory from before its exec).
    process = subprocess.Popen(["/usr/bin/time", "-f", "%M", "-o", rss_file] + argv,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
    output = process.stdout.read() if case.probe else b""
    if not case.probe:
        # The lists are written to a pipe and read away, as a script consuming them would.
        while process.stdout.read(1 << 16):
            pass
    _, status, usage = os.wait4(process.pid, 0)
    wall = time.perf_counter() - start
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode not in (0, 1):
        sys.exit("bench: %s ended with status %d" % (case.name, process.returncode))
    case.wall.append(wall * 1000)
    case.cpu.append((usage.ru_utime + usage.ru_stime) * 1000)
    with open(rss_file) as f:
        case.rss.append(int(f.read().split()[-1]) / 1024)
    if case.probe == "calculate":
        case.reported.append(float(output.split()[0]))
        case.reported_cpu.append(float(output.split()[1]))


def summary(values):
    return min(values), statistics.median(values)


def print_table(cases):
    print("%-34s %9s %9s %9s %9s %9s" % ("case", "wall min", "wall med", "cpu min", "cpu med",
                                         "peak MiB"))
    for case in cases:
        wmin, wmed = summary(case.wall)
        cmin, cmed = summary(case.cpu)
        print("%-34s %9.1f %9.1f %9.1f %9.1f %9.1f" % (case.name, wmin, wmed, cmin, cmed,
                                                       max(case.rss)))


def ratio_line(label, case, reference):
    wmin, wmed = summary(case.wall)
    rwmin, rwmed = summary(reference.wall)
    cmin, cmed = summary(case.cpu)
    rcmin, rcmed = summary(reference.cpu)
    print("%-44s wall %5.2fx (median %5.2fx)   cpu %5.2fx (median %5.2fx)" % (
        label, wmin / rwmin, wmed / rwmed, cmin / rcmin, cmed / rcmed))


def selection_sql(cli, path, database, extra=()):
    out = subprocess.run([cli, path, "--database", database, "--json"] + list(extra),
                         capture_output=True, check=False).stdout
    report = json.loads(out)
    return report["list"]["SQLCOM"], len(report["list"]["rows"])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True, help="the program folder (tav, tav-cli)")
    parser.add_argument("--large-program", required=True,
                        help="a program folder whose TAV1.db is the large catalogue")
    parser.add_argument("--probe-dir", required=True, help="bare-window and the probe library")
    parser.add_argument("--noindex-db", help="the large catalogue without its model indexes")
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--no-desktop", action="store_true")
    args = parser.parse_args()

    cli = os.path.join(args.program, "tav-cli")
    large_db = os.path.join(args.large_program, "TAV1.db")
    sample_db = os.path.join(args.program, "TAV1.db")
    probe_library = os.path.join(args.probe_dir, "libbench-probe.so")

    cases = {}
    for path in ("evaporator", "condenser"):
        sql, rows = selection_sql(cli, path, large_db)
        print("%s: %d rows listed on the large catalogue" % (path, rows))
        base = [cli, path, "--database", large_db]
        cases[path + " json"] = Case("tav-cli %s --json" % path, base + ["--json"])
        cases[path + " text"] = Case("tav-cli %s (text)" % path, base)
        cases[path + " sqlite"] = Case("sqlite3 %s SQLCOM" % path, ["sqlite3", large_db, sql])
        # The shell with the page cache the programs' connections use: the like-for-like engine
        # cost, which shows how much of the difference is the programs' own.
        cases[path + " sqlite small cache"] = Case(
            "sqlite3 %s, small cache" % path,
            ["sqlite3", "-cmd", "PRAGMA cache_size = -256", large_db, sql])
    # Peak memory against the rows listed: a narrow, the default and a wide capacity window.
    listed = {"default": selection_sql(cli, "evaporator", large_db)[1]}
    for capacity in ("2", "60"):
        cases["evaporator cap " + capacity] = Case(
            "tav-cli evaporator --capacity %s" % capacity,
            [cli, "evaporator", "--database", large_db, "--json", "--capacity", capacity])
        sql, listed[capacity] = selection_sql(cli, "evaporator", large_db,
                                              ["--capacity", capacity])
        cases["sqlite cap " + capacity] = Case("sqlite3 evaporator --capacity %s" % capacity,
                                               ["sqlite3", large_db, sql])
    # Single-unit mode: the model list, then the lookups of one model, with and without indexes.
    for path, table in (("evaporator", "Evaporator"), ("condenser", "Condenser")):
        model = subprocess.run(["sqlite3", large_db, "SELECT MODEL FROM %s LIMIT 1 OFFSET %d"
                                % (table, 15000 if table == "Condenser" else 50000)],
                               capture_output=True, text=True, check=True).stdout.strip()
        databases = [("indexed", large_db)]
        if args.noindex_db:
            databases.append(("no index", args.noindex_db))
        for label, database in databases:
            cases["%s model %s" % (path, label)] = Case(
                "tav-cli %s --model, %s" % (path, label),
                [cli, path, "--database", database, "--json", "--model", model])
    if not args.no_desktop:
        tav = os.path.join(args.program, "tav")
        cases["bare"] = Case("bare Qt window shown",
                             [os.path.join(args.probe_dir, "bare-window")], probe="shown")
        cases["furnished"] = Case("Qt window, menu bar, texts shown",
                                  [os.path.join(args.probe_dir, "bare-window"), "--furnished"],
                                  probe="shown")
        cases["start"] = Case("tav main menu shown", [tav], probe="shown")
        cases["calc sample"] = Case("tav Calculate to list, sample", [tav], probe="calculate")
        cases["calc large"] = Case("tav Calculate to list, large",
                                   [os.path.join(args.large_program, "tav")], probe="calculate")
        sql, _ = selection_sql(cli, "evaporator", sample_db)
        cases["sample sqlite"] = Case("sqlite3 evaporator SQLCOM, sample",
                                      ["sqlite3", sample_db, sql])

    order = list(cases.values())
    for round_number in range(args.runs):
        # Interleaved: every case once a round, the starting case moving on each round.
        shift = round_number % len(order)
        for case in order[shift:] + order[:shift]:
            run_once(case, probe_library, os.path.join(args.probe_dir, "rss.txt"))
        print("round %d of %d done" % (round_number + 1, args.runs), file=sys.stderr)

    print()
    print("%d interleaved rounds; times in ms" % args.runs)
    print_table(order)
    print()
    for path in ("evaporator", "condenser"):
        ratio_line("tav-cli %s --json / sqlite3" % path, cases[path + " json"],
                   cases[path + " sqlite"])
        ratio_line("tav-cli %s (text) / sqlite3" % path, cases[path + " text"],
                   cases[path + " sqlite"])
        ratio_line("tav-cli %s --json / sqlite3, small cache" % path, cases[path + " json"],
                   cases[path + " sqlite small cache"])
    # Growth of peak memory per listed row, between the narrow window and the default one.
    extra_rows = listed["default"] - listed["2"]
    if extra_rows > 0:
        for label, narrow, wide in (
                ("tav-cli evaporator --json", cases["evaporator cap 2"], cases["evaporator json"]),
                ("sqlite3 evaporator SQLCOM", cases["sqlite cap 2"], cases["evaporator sqlite"])):
            print("%-44s peak memory %d -> %d rows: %+.2f KiB a listed row" % (
                label, listed["2"], listed["default"],
                (statistics.median(wide.rss) - statistics.median(narrow.rss)) * 1024 / extra_rows))
    if not args.no_desktop:
        ratio_line("tav start / bare window", cases["start"], cases["bare"])
        ratio_line("tav start / window with menu bar and texts", cases["start"],
                   cases["furnished"])
        for key, reference in (("calc sample", "sample sqlite"), ("calc large", "evaporator sqlite")):
            lo, med = summary(cases[key].reported)
            rlo, rmed = summary(cases[reference].wall)
            clo, cmed = summary(cases[key].reported_cpu)
            rclo, rcmed = summary(cases[reference].cpu)
            print("%-44s wall %7.1f ms min, %7.1f median: %5.2fx the sqlite3 shell (median %5.2fx)"
                  % (cases[key].name, lo, med, lo / rlo, med / rmed))
            print("%-44s cpu  %7.1f ms min, %7.1f median: %5.2fx the sqlite3 shell (median %5.2fx)"
                  % ("", clo, cmed, clo / rclo, cmed / rcmed))


if __name__ == "__main__":
    main()
