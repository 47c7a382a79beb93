#!/usr/bin/env python3
"""Builds data/program/Saints.txt from saints.tsv (sources: README.md).

Saints.txt is read by the main program to show the saint of the day: one
line per day of a leap year, January first, in the Write form of two texts,

    "ddmm","Name"<CR><LF>

encoded in Windows-1252. The format leaves no room for comments, so the
sources are named beside this script, not in the file.

Usage: make_saints.py [saints.tsv] [Saints.txt]
"""

import calendar
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
DEFAULT_SOURCE = HERE / "saints.tsv"
DEFAULT_TARGET = HERE.parent.parent / "program" / "Saints.txt"


def read_names(source):
    names = {}
    rows = [line for line in source.read_text(encoding="utf-8").splitlines()
            if line and not line.startswith("#")]
    if rows[0] != "ddmm\tname":
        sys.exit(f"{source}: header 'ddmm<TAB>name' expected, got {rows[0]!r}")
    for number, row in enumerate(rows[1:], start=2):
        key, sep, name = row.partition("\t")
        name = name.strip()
        if not sep or len(key) != 4 or not key.isdigit() or not name:
            sys.exit(f"{source}: bad row {number}: {row!r}")
        if '"' in name or "," in name:
            sys.exit(f"{source}: {key}: a name may hold neither quote nor comma")
        if key in names:
            sys.exit(f"{source}: {key} given twice")
        names[key] = name
    return names


def leap_year_keys():
    for month in range(1, 13):
        for day in range(1, calendar.monthrange(2024, month)[1] + 1):
            yield f"{day:02d}{month:02d}"


def main():
    source = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else DEFAULT_SOURCE
    target = pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else DEFAULT_TARGET
    names = read_names(source)
    keys = list(leap_year_keys())
    missing = [k for k in keys if k not in names]
    extra = sorted(set(names) - set(keys))
    if missing or extra:
        sys.exit(f"days missing: {missing}, keys that are no day: {extra}")
    text = "".join(f'"{key}","{names[key]}"\r\n' for key in keys)
    target.write_bytes(text.encode("cp1252"))  # fails loudly on a character outside the code page
    print(f"{target}: {len(keys)} days")


if __name__ == "__main__":
    main()
