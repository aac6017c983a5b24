#!/usr/bin/env python3
"""Writes a large product catalogue as SQL text for the benchmark (scripts/bench.sh).

    python3 scripts/bench/catalogue.py [--seed N] [--unit-coolers N] [--condensers N] > big.sql

The same schema as the sample catalogue (data/catalogue.sql) and the same value ranges: every
model is one of the sample's models (tools/gencatalogue.py) in a numbered variant, its figures
scaled by a seeded factor between 0.9 and 1.1 and kept inside the sample's range of each column,
with the sample's power supplies. The output depends on the seed only, so every run of the
benchmark reads the same catalogue. It carries the sample's indexes (the lookups of one model).
"""

import argparse
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import gencatalogue as sample  # noqa: E402

# Figures that scale with a model's size; the rest (codes, supplies, speeds, pitches) stay.
EVAP_SCALED = ["Freezer", "Chiller", "AirCon", "athrow", "LISTPRICE", "LISTPRICEHEATER",
               "DTPRICE", "Surface", "airflow", "heater", "tubevolume", "weight"]
COND_SCALED = ["CAPACITY", "PRICE", "PRICEBF", "Surface", "Airflow", "TUBE_VOLUME", "Weight"]
BATCH = 500  # rows per INSERT statement


def column_ranges(rows, columns):
    return {c: (min(r[c] for r in rows), max(r[c] for r in rows)) for c in columns}


def scaled(value, factor, bounds):
    low, high = bounds
    out = min(max(value * factor, low), high)
    return int(round(out)) if isinstance(value, int) else round(out, 2)


def variants(models, rows_of, model_key, scaled_columns, count, rng):
    """Yields exactly `count` rows: numbered variants of randomly chosen sample models."""
    sample_rows = [row for model in models for row in rows_of(model)]
    ranges = column_ranges(sample_rows, scaled_columns)
    produced = 0
    variant = 0
    while produced < count:
        variant += 1
        model = rng.choice(models)
        factor = rng.uniform(0.9, 1.1)
        for row in rows_of(model):
            if produced == count:
                return
            out = dict(row)
            out[model_key] = "%s V%05d" % (row[model_key], variant)
            for column in scaled_columns:
                if out[column]:  # a 0 (no drain tray, no 60 Hz motor) stays 0
                    out[column] = scaled(out[column], factor, ranges[column])
            produced += 1
            yield out


def write_inserts(out, table, columns, rows):
    batch = []
    for row in rows:
        batch.append("(" + ", ".join(sample.sql_value(row[c]) for c in columns) + ")")
        if len(batch) == BATCH:
            out.write("INSERT INTO %s (%s) VALUES\n%s;\n" % (table, ", ".join(columns),
                                                            ",\n".join(batch)))
            batch = []
    if batch:
        out.write("INSERT INTO %s (%s) VALUES\n%s;\n" % (table, ", ".join(columns),
                                                        ",\n".join(batch)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, default=15)
    parser.add_argument("--unit-coolers", type=int, default=100000)
    parser.add_argument("--condensers", type=int, default=20000)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    out = sys.stdout
    out.write("-- Benchmark catalogue, seed %d: %d unit-cooler and %d condenser rows.\n"
              % (args.seed, args.unit_coolers, args.condensers))
    out.write(sample.SCHEMA)
    out.write("BEGIN;\n")
    write_inserts(out, "Evaporator", sample.EVAP_COLUMNS,
                  variants(sample.EVAP_MODELS, sample.evaporator_rows, "MODEL", EVAP_SCALED,
                           args.unit_coolers, rng))
    write_inserts(out, "Condenser", sample.COND_COLUMNS,
                  variants(sample.COND_MODELS, sample.condenser_rows, "Model", COND_SCALED,
                           args.condensers, rng))
    out.write(sample.INDEXES)
    out.write("COMMIT;\n")


if __name__ == "__main__":
    main()
