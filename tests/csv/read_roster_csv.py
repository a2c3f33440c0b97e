#!/usr/bin/env python3
"""Reads Export Roster's CSV files with Python's csv module, as a spreadsheet
program would, and checks every record and field.

Usage: read_roster_csv.py WRITER  (the write-roster-csv program)"""

import csv
import subprocess
import sys
import tempfile
from pathlib import Path

SKILLS = ["Intensity", "Speed", "Strength", "Endurance", "Durability", "Discipline",
          "Skating", "Passing", "Puck control", "Defence", "Scoring", "Experience",
          "Leadership"]
SKATER_STATS = ["G", "P", "+/-", "PPG", "SHG", "GW", "GT", "Shots", "Hits"]
GOALIE_STATS = ["W", "L", "T", "MIN", "GA", "SA", "SO"]
HEADER = (["Place", "Number", "Name", "Position", "Status", "Injury", "Suspension",
           "Condition"] + SKILLS + ["OV", "OF", "DF", "Age", "Salary", "Contract",
                                    "GP", "A", "PIM"] + SKATER_STATS + GOALIE_STATS)
PLACES = ["Game Roster", "Scratches", "Farm Roster"]
POSITIONS = ["C", "LW", "RW", "D", "G"]

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def is_int(text):
    try:
        int(text)
        return True
    except ValueError:
        return False


def read(path):
    raw = path.read_bytes()
    check(raw.startswith(b"\xef\xbb\xbf"), f"{path.name}: no byte-order mark")
    body = raw[3:]
    check(body.endswith(b"\r\n"), f"{path.name}: the last record is not ended by CR LF")
    check(b"\n" not in body.replace(b"\r\n", b""), f"{path.name}: a line end that is not CR LF")
    with path.open(encoding="utf-8-sig", newline="") as f:
        records = list(csv.reader(f, strict=True))
    check(records and records[0] == HEADER, f"{path.name}: header {records[:1]}")
    rows = [dict(zip(HEADER, r)) for r in records[1:]]
    for n, r in enumerate(records[1:], 2):
        check(len(r) == len(HEADER), f"{path.name} record {n}: {len(r)} fields, not {len(HEADER)}")
    return rows


def check_player(name, row):
    where = f"{name} {row['Name']!r}"
    check(row["Place"] in PLACES, f"{where}: place {row['Place']!r}")
    check(row["Position"] in POSITIONS, f"{where}: position {row['Position']!r}")
    goalie = row["Position"] == "G"
    numbers = ["Number", "Condition", "OV", "OF", "DF", "Age", "Salary", "Contract", "GP",
               "A", "PIM"] + [s for s in SKILLS if not (goalie and s in ("Defence", "Scoring"))]
    numbers += GOALIE_STATS if goalie else SKATER_STATS
    for field in numbers:
        check(is_int(row[field]), f"{where}: {field} is {row[field]!r}")
    blank = SKATER_STATS + ["Defence", "Scoring"] if goalie else GOALIE_STATS
    for field in blank:
        check(row[field] == "", f"{where}: {field} should be empty, is {row[field]!r}")
    check(is_int(row["Suspension"]) or row["Suspension"] == "HO",
          f"{where}: suspension {row['Suspension']!r}")
    if not goalie:
        check(int(row["P"]) == int(row["G"]) + int(row["A"]), f"{where}: P is not G + A")


def main():
    writer = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([writer, folder], check=True)
        sample = read(Path(folder) / "sample.csv")
        check(25 <= len(sample) <= 50, f"sample.csv: {len(sample)} players")
        for row in sample:
            check_player("sample.csv", row)
        places = [row["Place"] for row in sample]
        check(places == sorted(places, key=PLACES.index), "sample.csv: lists out of order")
        check(places.count("Game Roster") == 20, "sample.csv: not 20 dressed")
        check(any(row["Injury"] and row["Place"] == "Scratches" for row in sample),
              "sample.csv: no injured scratch")
        check(any(is_int(row["Suspension"]) and int(row["Suspension"]) > 0 for row in sample),
              "sample.csv: no suspended player")

        awkward = read(Path(folder) / "awkward.csv")
        names = sorted(row["Name"] for row in awkward)
        check(names == sorted(["Smith, Jr.", 'Dan "Ice" Roy', "Zoë Ärlund", 'Lone "Quote']),
              f"awkward.csv: names {names}")
        for row in awkward:
            check_player("awkward.csv", row)
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
