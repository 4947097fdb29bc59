#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets: the examples users meet, and the edges."""
import pathlib
import struct

HERE = pathlib.Path(__file__).resolve().parent / "corpus"
SEP = "\uffff"


def utf16(text):
    return text.encode("utf-16-le", "surrogatepass")


def alphabet(text):
    # leading_number's alphabet mode: a zero byte, then one byte per character
    letters = "0123456789eE.+-"
    return b"\x00" + bytes(letters.index(c) for c in text)


ENTRIES = [
    "15.6", "1E-5", "5E3", "-3", "+2.5", ".5", "007", "1.2.3", "e", "-", "++", "12-3", "1e2e3",
    "1e", "15,6", " 15.6", "15.6 ", "abc", "\uff11\uff15", "\ud83d\ude00", "\ud800", "1\x002",
    "1e308", "1.7976931348623157e308", "1.8e308", "4.9406564584124654e-324", "2.4e-324",
    "1e-400", "1e400", "-0", "0.000e9", "9" * 2000, "0." + "0" * 400 + "1e401",
]

NUMBERS = [
    "15.6", "1E-5", "5E3", ".5", "1.2.3", "12-3", "1e2e3", "1e", "-", "e5", "-0", "+.5",
    "1e308", "1.7976931348623157e308", "1.7976931348623158e308", "1.8e308",
    "4.9406564584124654e-324", "2.4703282292062327e-324", "2.4703282292062328e-324", "1e-400",
    "0.1", "2.675", "1.005", "9" * 800, "1" + "0" * 400 + "e-500", "0." + "0" * 400 + "1e500",
]

DOUBLES = [0.125, 2.675, 1.005, -0.125, -0.001, 0.0, -0.0, 34.5383, 1.778645833, 9.995,
           999.999, 1e21, 1e-300, 5e-324, 1.7976931348623157e308, -1.7976931348623157e308,
           0.5, 2.5, 0.000005]

CLICKS = [
    # flags, clicks, entries
    (0, [0], ["15.6", "1366", "768"]),
    (2, [1, 0, 2, 0], ["15.6", "1920", "1080"]),
    (3, [0, 0, 2, 0], ["15.6", "", "abc"]),
    (2, [0], ["", "1366", "768"]),
    (2, [0, 1, 0], ["15,6", "1366", "768"]),
    (2, [0], ["15.6", "0", "768"]),
    (2, [0], ["15.6", "1366", "-0"]),
    (2, [0, 1, 0], ["1e400", "1366", "768"]),
    (2, [0], ["15.6", "1366", "1e-320"]),
    (2, [0], ["15.6", "1e200", "1"]),
    (2, [0], ["15.6", "1e-310", "1e-310"]),
    (2, [0], ["1e308", "1", "1"]),
    (0, [0, 1, 2, 1, 0, 2, 0], ["-15.6", "1024", "768"]),
    (2, [0], ["1." + "0" * 3000, "1366", "768"]),
]


def write(target, name, data):
    folder = HERE / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


def main():
    for i, entry in enumerate(ENTRIES):
        write("validate_entry", f"seed-{i:02}", utf16(entry))
    write("validate_entry", "empty", b"")
    for i, number in enumerate(NUMBERS):
        write("leading_number", f"seed-{i:02}", alphabet(number))
    for i, entry in enumerate(ENTRIES):
        write("leading_number", f"utf16-{i:02}", b"\x01" + utf16(entry))
    for i, value in enumerate(DOUBLES):
        for decimals in (0, 2, 5):
            write("format_fixed", f"seed-{i:02}-{decimals}",
                  struct.pack("<d", value) + bytes([decimals, i % 2]))
    for i, (flags, clicks, entries) in enumerate(CLICKS):
        write("click_sequence", f"seed-{i:02}",
              bytes([flags, len(clicks)]) + bytes(clicks) + utf16(SEP.join(entries)))


if __name__ == "__main__":
    main()
