#!/usr/bin/env python3
"""The single-unit case of scripts/bench.sh: `tav-cli PATH --model M --select` on the sample
catalogue and on a large one, with the catalogue's indexes as `tav-catalogue build` makes them and
with the case-insensitive model index alone (as databases were built before the exact one).
Interleaved rounds, as measure.py runs its cases; prints the table and the ratios.

    python3 scripts/bench/lookups.py --program DIR --large DB --shipped DB [--runs N] --rss FILE
"""

import argparse
import os
import subprocess

import measure


def middle_model(database, table):
    """A model from the middle of the table, with a 50 Hz motor: neither end of any index."""
    count = int(subprocess.run(["sqlite3", database, "SELECT count(*) FROM %s" % table],
                               capture_output=True, text=True, check=True).stdout)
    return subprocess.run(
        ["sqlite3", database, "SELECT MODEL FROM %s WHERE FanCurrent LIKE '%%50%%Hz' "
         "LIMIT 1 OFFSET %d" % (table, count // 2)],
        capture_output=True, text=True, check=True).stdout.strip()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True, help="the program folder (tav-cli, TAV1.db)")
    parser.add_argument("--large", required=True, help="the large catalogue, as built")
    parser.add_argument("--shipped", required=True,
                        help="the same with the case-insensitive model index only")
    parser.add_argument("--rss", required=True, help="a scratch file for the peak memory")
    parser.add_argument("--runs", type=int, default=7)
    args = parser.parse_args()
    cli = os.path.join(args.program, "tav-cli")
    sample = os.path.join(args.program, "TAV1.db")
    rows = subprocess.run(["sqlite3", args.large, "SELECT count(*) FROM Evaporator"],
                          capture_output=True, text=True, check=True).stdout.strip()

    cases = {}
    for path, table in (("evaporator", "Evaporator"), ("condenser", "Condenser")):
        for label, database in (("sample", sample), ("large", args.large),
                                ("large, NOCASE only", args.shipped)):
            model = middle_model(database, table)
            cases[(path, label)] = measure.Case(
                "%s %s" % (path, label),
                [cli, path, "--database", database, "--model", model, "--select"])
    order = list(cases.values())
    for round_number in range(args.runs):
        shift = round_number % len(order)
        for case in order[shift:] + order[:shift]:
            measure.run_once(case, None, args.rss)
    print("tav-cli --model M --select; the large catalogue has %s unit-cooler rows" % rows)
    print("%d interleaved rounds; times in ms" % args.runs)
    measure.print_table(order)
    print()
    for path in ("evaporator", "condenser"):
        measure.ratio_line("%s: NOCASE index only / both indexes" % path,
                           cases[(path, "large, NOCASE only")], cases[(path, "large")])
        measure.ratio_line("%s: large / sample catalogue" % path,
                           cases[(path, "large")], cases[(path, "sample")])


if __name__ == "__main__":
    main()
