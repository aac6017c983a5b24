#!/usr/bin/env python3
"""Writes the sample product catalogue: data/Evaporator.csv and data/Condenser.csv.

Optional helper: the build never runs it; the CSV files in data/ are the committed source that
`tav-catalogue build` turns into TAV1.db during the build. Run it after changing the model lists
below, then check the result with the tool:

    python3 tools/gencatalogue.py data
    build/program/tav-catalogue check --evaporators data/Evaporator.csv \
        --condensers data/Condenser.csv --pictures build/program/PICTURE

The files are written as `tav-catalogue export` writes them, so regenerating unchanged lists
gives the same bytes. Every figure is derived from a model's size (fan diameter, fan count, tube
rows) and its series, so capacity, air flow, surface, weight and price rise together. The model
code layout is described in data/README.md.
"""

import math
import os
import sys

SUPPLY_1PH_50 = "1Ph-230V-50Hz"
SUPPLY_3PH_50 = "3Ph-400V-50Hz"
SUPPLY_1PH_60 = "1Ph-220V-60Hz"
SUPPLY_3PH_60 = "3Ph-460V-60Hz"

# (volts, phases, power factor x efficiency, load of the motor at 60 Hz relative to 50 Hz)
SUPPLY_ELECTRICS = {
    SUPPLY_1PH_50: (230, 1, 0.85, 1.00),
    SUPPLY_3PH_50: (400, 3, 0.80, 1.00),
    SUPPLY_1PH_60: (220, 1, 0.85, 1.15),
    SUPPLY_3PH_60: (460, 3, 0.80, 1.15),
}


def round_to(value, step):
    return round(value / step) * step


def amps(watts, supply):
    volts, phases, factor, load60 = SUPPLY_ELECTRICS[supply]
    return round(watts * load60 / (volts * math.sqrt(phases) * factor), 2)


def supplies_for(small, large, has60):
    """Small motors run on single phase, large on three phase, the sizes between on both."""
    kinds = [] if large else ["1Ph"]
    if not small:
        kinds.append("3Ph")
    names = []
    for kind in kinds:
        names.append(SUPPLY_1PH_50 if kind == "1Ph" else SUPPLY_3PH_50)
    if has60:
        for kind in kinds:
            names.append(SUPPLY_1PH_60 if kind == "1Ph" else SUPPLY_3PH_60)
    return names


def csv_value(value):
    """A cell as the catalogue tool writes it: numbers in their shortest form with ".", texts
    quoted only where they hold a ",", a quote or a line break."""
    if isinstance(value, str):
        if any(c in value for c in ',"\n\r'):
            return '"' + value.replace('"', '""') + '"'
        return value
    if isinstance(value, float):
        return ("%.2f" % value).rstrip("0").rstrip(".")
    return str(value)


def write_csv(path, columns, rows):
    with open(path, "w", encoding="utf-8", newline="") as out:
        out.write(",".join(columns) + "\n")
        for row in rows:
            out.write(",".join(csv_value(row[c]) for c in columns) + "\n")


# ---------------------------------------------------------------------------------------------
# Unit coolers

# Per fan, 4 tube rows, 4.5 mm fin pitch: Chiller capacity kW, air flow m3/h, motor W,
# air throw m, sound dB(A) at 3 m.
EVAP_FANS = {
    250: (1.4, 1000, 65, 6, 38),
    300: (1.7, 1700, 95, 8, 41),
    350: (2.4, 2600, 140, 10, 44),
    400: (3.3, 3600, 210, 13, 47),
    450: (4.4, 4800, 300, 16, 49),
    500: (5.6, 6200, 430, 19, 52),
    560: (7.2, 8000, 580, 23, 54),
    630: (9.2, 10000, 780, 27, 56),
}

# series: fin code, fin pitch mm, capacity factor, Freezer / Chiller, AirCon / Chiller,
#         drain tray offered, 60 Hz motors offered, price factor
EVAP_SERIES = {
    "TAV": ("A", 4.5, 1.00, 0.66, 1.60, True, True, 1.00),
    "TOB": ("C", 6.0, 0.97, 0.70, 1.50, True, True, 1.04),
    "TUR": ("L", 7.0, 1.00, 0.72, 1.45, True, True, 1.08),
    "TIZ": ("X", 10.0, 1.02, 0.73, 1.34, True, False, 1.12),
    "TEM": ("A", 4.0, 0.95, 0.62, 1.75, False, True, 0.92),
    "TEP": ("C", 4.0, 0.93, 0.63, 1.70, False, True, 0.95),
    "TEG": ("L", 5.0, 0.95, 0.64, 1.65, False, True, 0.97),
    "TEMC": ("A", 4.0, 0.90, 0.61, 1.78, False, True, 0.90),
    "GAF": ("X", 12.0, 1.05, 0.73, 1.35, True, True, 1.15),
    "GOS": ("C", 6.0, 0.92, 0.65, 1.55, False, True, 1.02),
    "TIN": ("L", 7.0, 1.00, 0.70, 1.50, True, True, 1.10),
    "GOLE": ("A", 7.0, 0.98, 0.72, 1.45, True, False, 1.18),
}

# (series, generation digit, fan diameter mm, casing, fans, tube rows); the generation digit
# and casing are used only by the TOB, TAV, TUR, TIZ layout.
EVAP_MODELS = [
    # TAV: the standard range, low profile (casing 2) and long throw (casing 3) variants
    ("TAV", 1, 300, 1, 1, 4), ("TAV", 1, 300, 1, 2, 4), ("TAV", 1, 350, 1, 1, 4),
    ("TAV", 1, 350, 1, 2, 4), ("TAV", 1, 350, 1, 3, 4), ("TAV", 1, 350, 1, 5, 4),
    ("TAV", 1, 400, 1, 1, 4), ("TAV", 1, 400, 1, 2, 4), ("TAV", 1, 400, 1, 3, 4),
    ("TAV", 1, 450, 1, 2, 4), ("TAV", 1, 450, 1, 3, 4), ("TAV", 1, 450, 1, 4, 4),
    ("TAV", 1, 500, 1, 2, 6), ("TAV", 1, 500, 1, 3, 6), ("TAV", 1, 500, 1, 4, 6),
    ("TAV", 1, 250, 2, 1, 3), ("TAV", 1, 250, 2, 2, 3), ("TAV", 1, 300, 2, 2, 3),
    ("TAV", 1, 400, 2, 2, 4),
    ("TAV", 1, 400, 3, 3, 6), ("TAV", 1, 450, 3, 3, 6), ("TAV", 1, 500, 3, 2, 6),
    ("TAV", 1, 500, 3, 4, 8),
    # TOB
    ("TOB", 1, 300, 1, 1, 4), ("TOB", 1, 300, 1, 2, 4), ("TOB", 1, 350, 1, 2, 4),
    ("TOB", 1, 400, 1, 2, 5), ("TOB", 1, 400, 1, 3, 5), ("TOB", 1, 400, 1, 6, 5),
    ("TOB", 1, 450, 1, 3, 5), ("TOB", 1, 500, 1, 3, 6), ("TOB", 1, 350, 2, 2, 4),
    ("TOB", 1, 450, 3, 2, 6), ("TOB", 1, 500, 3, 3, 6),
    # TUR: large cold stores
    ("TUR", 2, 500, 1, 2, 6), ("TUR", 2, 560, 1, 2, 6), ("TUR", 2, 560, 1, 3, 6),
    ("TUR", 2, 630, 1, 2, 5), ("TUR", 2, 630, 1, 3, 7), ("TUR", 2, 630, 1, 4, 8),
    ("TUR", 2, 560, 3, 4, 8),
    # TIZ: deep freeze, wide fin pitch
    ("TIZ", 1, 400, 1, 2, 5), ("TIZ", 1, 450, 1, 2, 6), ("TIZ", 1, 450, 1, 3, 6),
    ("TIZ", 1, 500, 1, 3, 6), ("TIZ", 1, 560, 1, 4, 6), ("TIZ", 1, 350, 2, 2, 4),
    ("TIZ", 1, 500, 3, 2, 6),
    # slim ceiling coolers
    ("TEM", 0, 250, 0, 1, 2), ("TEM", 0, 250, 0, 2, 2), ("TEM", 0, 300, 0, 2, 3),
    ("TEM", 0, 300, 0, 3, 3),
    ("TEP", 0, 250, 0, 2, 3), ("TEP", 0, 300, 0, 2, 3), ("TEP", 0, 350, 0, 3, 3),
    ("TEG", 0, 250, 0, 2, 4), ("TEG", 0, 300, 0, 2, 4), ("TEG", 0, 350, 0, 3, 4),
    ("TEMC", 0, 300, 0, 1, 2), ("TEMC", 0, 250, 0, 2, 3), ("TEMC", 0, 300, 0, 2, 3),
    # blast freezers, dual discharge, industrial
    ("GAF", 0, 450, 0, 2, 6), ("GAF", 0, 500, 0, 3, 7), ("GAF", 0, 560, 0, 4, 7),
    ("GOS", 0, 300, 0, 2, 4), ("GOS", 0, 350, 0, 2, 4), ("GOS", 0, 400, 0, 2, 4),
    ("TIN", 0, 450, 0, 2, 5), ("TIN", 0, 500, 0, 3, 5), ("TIN", 0, 560, 0, 4, 6),
    ("TIN", 0, 630, 0, 4, 6),
    ("GOLE", 0, 630, 0, 2, 9), ("GOLE", 0, 630, 0, 3, 8), ("GOLE", 0, 630, 0, 4, 9),
]


def evap_model_code(series, generation, diameter, casing, fans, rows):
    size = "%03d" % (diameter // 10)
    if series in ("TOB", "TAV", "TUR", "TIZ"):
        return "%s%d-%s-%d-%d%d" % (series, generation, size, casing, fans, rows)
    return "%s%s-%d%d" % (series.ljust(4, "-"), size, fans, rows)


def row_factor(rows):
    return 0.45 + 0.1375 * rows


def pipe_size(value, steps, sizes):
    for step, size in zip(steps, sizes):
        if value < step:
            return size
    return sizes[-1]


def evaporator_rows(model):
    series, generation, diameter, casing, fans, rows = model
    fin_code, pitch, cap_factor, freezer_ratio, aircon_ratio, tray, has60, price_factor = (
        EVAP_SERIES[series])
    fan_kw, fan_air, fan_watts, fan_throw, fan_sound = EVAP_FANS[diameter]
    casing_factor = 0.85 if casing == 2 else 1.0

    chiller = fan_kw * fans * row_factor(rows) * math.sqrt(4.5 / pitch) * cap_factor * casing_factor
    freezer = chiller * (freezer_ratio + 0.005 * (rows - 4))
    aircon = chiller * (aircon_ratio - 0.01 * (rows - 4))
    airflow = round_to(fan_air * fans * (1 - 0.03 * (rows - 4)) * casing_factor, 10)
    throw = fan_throw * {2: 0.8, 3: 1.25}.get(casing, 1.0)
    surface = fans * (diameter * 1.1 / 1000) ** 2 * rows * 160 / pitch
    length = round_to(300 + fans * diameter * 1.3, 10)
    width = round_to(250 + rows * 40 + diameter * 0.3 * casing_factor, 10)
    height = round_to((diameter + 150) * casing_factor, 10)
    weight = 8 + surface * 0.55 + fans * (diameter / 100) ** 2 * 0.9
    list_price = round_to((300 + 175 * chiller ** 0.9) * price_factor, 5)
    heater_price = round_to(list_price * (1.12 + 0.01 * rows), 5)
    tray_price = round_to(40 + 25 * fans + length / 20, 5) if tray else 0
    speed50, speed60 = (920, 1100) if diameter >= 560 else (1380, 1650) if diameter >= 400 else (
        1350, 1600)

    common = {
        "MODEL": evap_model_code(*model),
        "Freezer": round(freezer, 1), "Chiller": round(chiller, 1), "AirCon": round(aircon, 1),
        "fanmin": speed50, "FanMin60Hz": speed60 if has60 else 0,
        "athrow": round(throw, 1),
        "LISTPRICE": list_price, "LISTPRICEHEATER": heater_price, "DTPRICE": tray_price,
        "Surface": round(max(surface, 5.0), 1), "PC": fans, "FanBlade": diameter,
        "airflow": airflow, "finpit": pitch,
        "drain": pipe_size(length, (1200, 2500), ('3/4"', '1"', '1 1/4"')),
        "heater": round(min(0.6 + 0.028 * surface, 15.0), 1),
        "conninlet": pipe_size(chiller, (4, 12), ("12 mm", "16 mm", "22 mm")),
        "connoutlet": pipe_size(chiller, (3, 6, 12, 20, 35),
                                ("16 mm", "22 mm", "28 mm", "35 mm", "42 mm", "54 mm")),
        "tubevolume": round(max(surface / 9, 1.0), 1),
        "row": rows, "FinCode": fin_code, "fanW": fan_watts,
        "E1": length - 160, "E2": (length - 160) // 2 if fans >= 4 else 0, "M": width - 80,
        "W": width, "L": length, "H": height,
        "Sound": round(min(fan_sound + 6 * math.log10(fans), 60.0), 1),
        "weight": round(min(max(weight, 15.0), 400.0), 1),
    }
    small, large = diameter <= 350, diameter >= 500
    rows_out = []
    for supply in supplies_for(small, large, has60):
        row = dict(common)
        row["FanCurrent"] = supply
        row["fana"] = amps(fan_watts, supply)
        rows_out.append(row)
    return rows_out


EVAP_COLUMNS = ["MODEL", "Freezer", "Chiller", "AirCon", "FanCurrent", "fanmin", "FanMin60Hz",
                "athrow", "LISTPRICE", "LISTPRICEHEATER", "DTPRICE", "Surface", "PC", "FanBlade",
                "airflow", "finpit", "drain", "heater", "conninlet", "connoutlet", "tubevolume",
                "row", "FinCode", "fana", "fanW", "E1", "E2", "M", "W", "L", "H", "Sound",
                "weight"]

# ---------------------------------------------------------------------------------------------
# Condensers

# Per fan with a 6-pole motor: capacity kW at TD 10 K (3 tube rows), air flow m3/h, motor W,
# sound dB(A) at 10 m.
COND_FANS = {
    450: (6.5, 4000, 350, 38),
    500: (8.5, 5200, 480, 40),
    560: (11.5, 7000, 650, 42),
    630: (15.0, 9500, 900, 45),
    710: (19.0, 12500, 1200, 47),
    800: (26.0, 13500, 1600, 50),
    910: (34.0, 19000, 2000, 52),
}

# series letter: fin pitch mm, capacity factor, price factor
COND_SERIES = {
    "O": (2.5, 1.00, 1.00),
    "A": (2.1, 1.05, 1.06),
    "I": (2.1, 0.95, 1.10),
    "E": (3.0, 0.90, 0.95),
    "K": (2.5, 1.00, 1.04),
}

# (model code, fan diameter mm, fan quantity, fan rows, motor poles, tube rows)
COND_MODELS = [
    ("TRO-451-2", 450, 1, 1, 6, 2), ("TRO-501-3", 500, 1, 1, 6, 3),
    ("TRO-502-3", 500, 2, 1, 6, 3), ("TRO-562-3", 560, 2, 1, 6, 3),
    ("TRO-563-3", 560, 3, 1, 6, 3), ("TRO-633-3", 630, 3, 1, 6, 3),
    ("TRO-634-3", 630, 4, 1, 6, 3), ("TRO-714-3", 710, 4, 1, 6, 3),
    ("TRO-711x2-3", 710, 2, 2, 6, 3), ("TRO-712x2-3", 710, 4, 2, 6, 3),
    ("TRO-801x2-3", 800, 2, 2, 6, 3), ("TRO-803x2-4", 800, 6, 2, 6, 4),
    ("TRO-914-4", 910, 4, 1, 6, 4),
    ("TRA-502-3", 500, 2, 1, 6, 3), ("TRA-631-3", 630, 1, 1, 6, 3),
    ("TRA-563-3", 560, 3, 1, 6, 3), ("TRA-634-3", 630, 4, 1, 6, 3),
    ("TRA-633V-3", 630, 3, 1, 6, 3), ("TRA-713V-3", 710, 3, 1, 6, 3),
    ("TRA-561x2-3", 560, 2, 2, 6, 3), ("TRA-632x2-3", 630, 4, 2, 6, 3),
    ("TRA-803x2-4", 800, 6, 2, 6, 4),
    ("TRI-6S4-56-3", 560, 4, 1, 6, 3), ("TRI-6D6-63-3", 630, 6, 2, 6, 3),
    ("TRI-6D8-71-3", 710, 8, 2, 6, 3), ("TRI-6D10-80-4", 800, 10, 2, 6, 4),
    ("TRI-6D12-80-4", 800, 12, 2, 6, 4), ("TRI-804-80-3", 800, 4, 1, 8, 3),
    ("TRI-806-91-3", 910, 6, 2, 8, 3), ("TRI-812-91-4", 910, 12, 2, 8, 4),
    ("TRE-6S2-50-2", 500, 2, 1, 6, 2), ("TRE-6S3-56-3", 560, 3, 1, 6, 3),
    ("TRE-6S4-63-3", 630, 4, 1, 6, 3), ("TRE-802-71-3", 710, 2, 1, 8, 3),
    ("TRE-803-80-3", 800, 3, 1, 8, 3), ("TRE-804-91-3", 910, 4, 1, 8, 3),
    ("TRK-6S4-50-3", 500, 4, 1, 6, 3), ("TRK-6D6-56-3", 560, 6, 2, 6, 3),
    ("TRK-6D8-63-4", 630, 8, 2, 6, 4), ("TRK-804-71-3", 710, 4, 1, 8, 3),
    ("TRK-806-80-3", 800, 6, 2, 8, 3), ("TRK-808-80-4", 800, 8, 2, 8, 4),
]

COND_ROW_FACTOR = {2: 0.85, 3: 1.00, 4: 1.12}


def condenser_rows(model):
    code, diameter, fans, fan_rows, poles, tube_rows = model
    pitch, cap_factor, price_factor = COND_SERIES[code[2]]
    fan_kw, fan_air, fan_watts, fan_sound = COND_FANS[diameter]
    slow = poles == 8
    speed_factor = 0.78 if slow else 1.0

    capacity = fan_kw * fans * COND_ROW_FACTOR[tube_rows] * cap_factor * speed_factor
    surface = capacity * 3.6 * (2.5 / pitch) ** 0.5
    watts = round_to(fan_watts * (0.6 if slow else 1.0), 10)
    price = round_to((400 + 95 * capacity ** 0.92) * price_factor, 5)
    per_row = fans // fan_rows
    has60 = diameter < 910 and not slow

    common = {
        "Model": code,
        "CAPACITY": round(capacity, 1),
        "fan_speed": 680 if slow else 900,
        "Fan_Speed60Hz": (1080 if has60 else 0),
        "PRICE": price, "PRICEBF": round_to(price * 1.07, 5),
        "Surface": round(surface, 1), "fan_qty": fans, "FAN_DIA": diameter,
        "Airflow": round_to(fan_air * fans * (0.7 if slow else 1.0) * (1.05 - 0.05 * tube_rows / 2),
                            100),
        "Finpit": pitch,
        "TUBE_VOLUME": round(max(surface / 13, 3.0), 1),
        "inlet": pipe_size(capacity, (10, 25, 50, 90, 150, 250),
                           ("22 mm", "28 mm", "35 mm", "42 mm", "54 mm", "64 mm", "76 mm")),
        "Outlet": pipe_size(capacity, (10, 25, 50, 90, 200),
                            ("16 mm", "22 mm", "28 mm", "35 mm", "42 mm", "54 mm")),
        "Power_Watt": watts,
        "Weight": round(25 + surface * 0.5 + fans * diameter / 30, 1),
        "Sound": round(min(fan_sound - (7 if slow else 0) + 8 * math.log10(fans), 60.0), 1),
        "W": round_to(diameter * 1.2 * fan_rows + 100, 10),
        "L": round_to(400 + per_row * diameter * 1.25, 10),
        "H": round_to(500 + diameter * 0.6 + 50 * (tube_rows - 2), 10),
    }
    single_phase_too = fans <= 2 and diameter <= 560
    rows_out = []
    for supply in supplies_for(False, not single_phase_too, has60):
        row = dict(common)
        row["FanCurrent"] = supply
        row["Power_amp"] = amps(watts, supply)
        rows_out.append(row)
    return rows_out


COND_COLUMNS = ["Model", "CAPACITY", "FanCurrent", "fan_speed", "Fan_Speed60Hz", "PRICE",
                "PRICEBF", "Surface", "fan_qty", "FAN_DIA", "Airflow", "Finpit", "TUBE_VOLUME",
                "inlet", "Outlet", "Power_amp", "Power_Watt", "Weight", "Sound", "W", "L", "H"]


def evaporator_catalogue():
    return [row for model in EVAP_MODELS for row in evaporator_rows(model)]


def condenser_catalogue():
    return [row for model in COND_MODELS for row in condenser_rows(model)]


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "data"
    write_csv(os.path.join(folder, "Evaporator.csv"), EVAP_COLUMNS, evaporator_catalogue())
    write_csv(os.path.join(folder, "Condenser.csv"), COND_COLUMNS, condenser_catalogue())


if __name__ == "__main__":
    main()
