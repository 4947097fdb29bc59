#!/usr/bin/python3
"""Reads the CSV and the copied text of the screens compared, written in a region's format, as a
spreadsheet of that region does, with Python's csv module: each number must read as the same
number the C locale's texts hold, and every other cell as the same text.
  screens_csv_read_back.py SCREENS_FILE_TOOL LOCALE"""
import csv
import io
import os
import subprocess
import sys

# The decimal mark of each region, and the separator its spreadsheets read in a CSV.
REGIONS = {"it_IT.UTF-8": (",", ";"), "de_DE.UTF-8": (",", ";"), "en_US.UTF-8": (".", ",")}


def written(tool, mode, locale):
    env = dict(os.environ, LC_ALL=locale, LC_NUMERIC="", LANG="")
    return subprocess.run([tool, mode], env=env, check=True, capture_output=True,
                          text=True, encoding="utf-8").stdout


def table(text, delimiter):
    return list(csv.reader(io.StringIO(text, newline=""), delimiter=delimiter))


def number(cell, mark):
    try:
        return float(cell.replace(mark, ".")) if mark != "." or "," not in cell else None
    except ValueError:
        return None


def compare(name, read, reference, mark):
    failures = 0
    if len(read) != len(reference):
        print(f"FAIL {name}: {len(read)} lines read, {len(reference)} written")
        return 1
    for line, (cells, expected) in enumerate(zip(read, reference)):
        if len(cells) != len(expected):
            print(f"FAIL {name} line {line}: {len(cells)} columns, not {len(expected)}: {cells}")
            failures += 1
            continue
        for cell, want in zip(cells, expected):
            wanted = number(want, ".")
            if wanted is not None:
                ok = number(cell, mark) == wanted
            else:
                ok = cell == want.replace(".", mark)
            if not ok:
                print(f"FAIL {name} line {line}: [{cell}] where [{want}] was written")
                failures += 1
    return failures


def main():
    tool, locale = sys.argv[1], sys.argv[2]
    mark, separator = REGIONS[locale]
    failures = 0
    for mode, delimiter, reference_delimiter in (("csv", separator, ","),
                                                 ("copied", "\t", "\t")):
        read = table(written(tool, mode, locale), delimiter)
        reference = table(written(tool, mode, "C"), reference_delimiter)
        failures += compare(f"{mode} in {locale}", read, reference, mark)
        print(f"{mode} in {locale}: {len(read)} lines of {len(read[0])} columns, e.g. {read[1]}")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
