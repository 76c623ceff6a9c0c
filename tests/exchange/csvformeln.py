#!/usr/bin/env python3
"""Reads a spreadsheet export as a spreadsheet would (csv, ";", Windows-1252, placed at A1) and
prints every cell: row;column;value. Formulas are computed from the cells they name: summe over a
range, a single reference, a difference of two cells, a cell plus a range. Numbers are German
texts ("1.234,56"); a cell that is no number counts as 0 in a sum."""
import csv
import re
import sys


def main():
    pfad = sys.argv[1]
    with open(pfad, newline="", encoding="cp1252") as f:
        zeilen = list(csv.reader(f, delimiter=";"))
    zellen = {}
    for r, zeile in enumerate(zeilen, start=1):
        for c, text in enumerate(zeile):
            zellen[(r, c)] = text

    def spalte(buchstabe):
        return ord(buchstabe.upper()) - ord("A")

    def zahl(text):
        t = text.strip()
        if re.fullmatch(r"[+-]?\d{1,3}(\.\d{3})*(,\d+)?|[+-]?\d+(,\d+)?", t):
            return float(t.replace(".", "").replace(",", "."))
        return 0.0

    im_lauf = set()

    def wert(r, c):
        text = zellen.get((r, c), "")
        if not text.startswith("="):
            return zahl(text)
        if (r, c) in im_lauf:
            raise ValueError("Kreisbezug in Zeile %d" % r)
        im_lauf.add((r, c))
        try:
            # A spreadsheet ignores the blanks around the parts of a formula.
            return ausdruck(text[1:].replace(" ", ""))
        finally:
            im_lauf.discard((r, c))

    def bezug(t):
        m = re.fullmatch(r"([A-Za-z])(\d+)", t)
        if not m:
            raise ValueError("kein Bezug: " + t)
        return int(m.group(2)), spalte(m.group(1))

    def summand(t):
        m = re.fullmatch(r"summe\(([A-Za-z]\d+):([A-Za-z]\d+)\)", t, re.IGNORECASE)
        if m:
            (r1, c1), (r2, c2) = bezug(m.group(1)), bezug(m.group(2))
            return sum(wert(r, c) for r in range(r1, r2 + 1) for c in range(c1, c2 + 1))
        return wert(*bezug(t))

    def ausdruck(t):
        if "+" in t:
            a, b = t.split("+", 1)
            return summand(a) + summand(b)
        if "-" in t:
            a, b = t.split("-", 1)
            return summand(a) - summand(b)
        return summand(t)

    for (r, c), text in sorted(zellen.items()):
        sichtbar = text.replace("\r", "\\r").replace("\n", "\\n")
        if text.startswith("="):
            print("%d;%d;%.2f;%s" % (r, c, wert(r, c), sichtbar))
        else:
            print("%d;%d;;%s" % (r, c, sichtbar))
    print("zeilen;%d" % len(zeilen))


if __name__ == "__main__":
    main()
