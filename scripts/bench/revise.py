#!/usr/bin/env python3
"""Writes a revised copy of a catalogue's CSV files, the next issue a maker would send, for the
diff benchmark (scripts/bench/diff.sh).

    python3 scripts/bench/revise.py OLD_DIR NEW_DIR [--seed N]

From OLD_DIR/Evaporator.csv and OLD_DIR/Condenser.csv it writes NEW_DIR's: about 1 in 100 rows
left out, 1 in 20 with its list price raised by 1 to 8 %, 1 in 100 with a heavier weight, and
1 in 100 new rows (copies of a row under a new model code) added at the end. Seeded: the same
input and seed give the same files.
"""

import argparse
import csv
import os
import random

TABLES = [("Evaporator.csv", "MODEL", "LISTPRICE", "weight"),
          ("Condenser.csv", "Model", "PRICE", "Weight")]


def revise(source, target, model, price, weight, rng):
    with open(source, newline="") as f:
        reader = csv.reader(f)
        header = next(reader)
        rows = list(reader)
    m, p, w = header.index(model), header.index(price), header.index(weight)
    kept, added = [], []
    for number, row in enumerate(rows):
        draw = rng.random()
        if draw < 0.01:
            continue
        row = list(row)
        if draw < 0.06:
            row[p] = "%g" % round(float(row[p]) * rng.uniform(1.01, 1.08), 2)
        elif draw < 0.07:
            row[w] = "%g" % round(float(row[w]) + 1.5, 2)
        elif draw < 0.08:
            fresh = list(row)
            fresh[m] = "%s N%07d" % (row[m], number)
            added.append(fresh)
        kept.append(row)
    with open(target, "w", newline="") as f:
        writer = csv.writer(f, lineterminator="\n")
        writer.writerow(header)
        writer.writerows(kept + added)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("old")
    parser.add_argument("new")
    parser.add_argument("--seed", type=int, default=16)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    os.makedirs(args.new, exist_ok=True)
    for name, model, price, weight in TABLES:
        revise(os.path.join(args.old, name), os.path.join(args.new, name), model, price, weight,
               rng)


if __name__ == "__main__":
    main()
