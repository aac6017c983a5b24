#!/usr/bin/env python3
"""Writes a large product catalogue as CSV files for the benchmarks (scripts/bench.sh,
scripts/bench-catalogue.sh), which build it with tav-catalogue.

    python3 scripts/bench/catalogue.py DIR [--seed N] [--unit-coolers N] [--condensers N]

writes DIR/Evaporator.csv and DIR/Condenser.csv. The same columns as the sample catalogue
(data/*.csv) and the same value ranges: every
model is one of the sample's models (tools/gencatalogue.py) in a numbered variant, its figures
scaled by a seeded factor between 0.9 and 1.1 and kept inside the sample's range of each column,
with the sample's power supplies. The output depends on the seed only, so every run of the
benchmark reads the same catalogue.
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


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--seed", type=int, default=15)
    parser.add_argument("--unit-coolers", type=int, default=100000)
    parser.add_argument("--condensers", type=int, default=20000)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    os.makedirs(args.folder, exist_ok=True)
    sample.write_csv(os.path.join(args.folder, "Evaporator.csv"), sample.EVAP_COLUMNS,
                     variants(sample.EVAP_MODELS, sample.evaporator_rows, "MODEL", EVAP_SCALED,
                              args.unit_coolers, rng))
    sample.write_csv(os.path.join(args.folder, "Condenser.csv"), sample.COND_COLUMNS,
                     variants(sample.COND_MODELS, sample.condenser_rows, "Model", COND_SCALED,
                              args.condensers, rng))


if __name__ == "__main__":
    main()
