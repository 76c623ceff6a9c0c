#!/usr/bin/env python3
# Counts where the modules of src/ include each other in a circle, and the includes that go back up
# between the sub-folders of the rooms that have them: modulknoten.py [repository folder].
#
# A module is a .h/.cpp pair of one stem (src/mainwindow/form1.h with form1.cpp; a lone header or
# source counts as a module too); the Qt layer (`qt/` folders) renders the platform and is left out.
# Module A uses module B when a file of A includes B's header ("folder/name.h", from src/). A group
# is a strongly connected component of more than one module in that graph: modules each of which
# reaches every other through includes, so that none of them can be understood, built or moved
# without the rest. The groups are listed largest first.
#
# Going back up: a room's sub-folders are families that stand on their own beside each other; what
# two of them share belongs in the parent, and a sub-folder that one is to lie below another (as
# `zeilen/` below `befehle/`) is written down as such only once no arrow goes the other way. So
# every module of one sub-folder of `src/mainwindow/` or `src/panel/` that includes a module of a
# sibling sub-folder is an arrow back up, counted once per pair of modules and shown by direction.
# The parent folder's own files are left out of this count: the room's core and its services
# (`hauptdienste`, `tablett`) are what the families are built on, and the main window's knot is
# seen in the groups above.

import os
import signal
import sys
from collections import defaultdict

RAEUME = ("mainwindow", "panel")


def quellen(src):
    for wurzel, ordner, dateien in os.walk(src):
        ordner[:] = sorted(o for o in ordner if o != "qt")
        for datei in sorted(dateien):
            if datei.endswith((".h", ".cpp")):
                yield os.path.relpath(os.path.join(wurzel, datei), src)


def einbindungen(pfad):
    with open(pfad, encoding="utf-8") as f:
        for zeile in f:
            zeile = zeile.strip()
            if zeile.startswith('#include "'):
                yield zeile[len('#include "'):].split('"')[0]


def stamm(datei):
    return os.path.splitext(datei)[0]


def gruppen(module, kanten):
    # Tarjan's algorithm, iterative: the include chains are deeper than Python's recursion allows.
    index, tief, stapel, aufstapel, ergebnis = {}, {}, [], set(), []
    zaehler = 0
    for anfang in module:
        if anfang in index:
            continue
        arbeit = [(anfang, iter(sorted(kanten[anfang])))]
        index[anfang] = tief[anfang] = zaehler
        zaehler += 1
        stapel.append(anfang)
        aufstapel.add(anfang)
        while arbeit:
            knoten, weiter = arbeit[-1]
            for ziel in weiter:
                if ziel not in index:
                    index[ziel] = tief[ziel] = zaehler
                    zaehler += 1
                    stapel.append(ziel)
                    aufstapel.add(ziel)
                    arbeit.append((ziel, iter(sorted(kanten[ziel]))))
                    break
                if ziel in aufstapel:
                    tief[knoten] = min(tief[knoten], index[ziel])
            else:
                arbeit.pop()
                if arbeit:
                    tief[arbeit[-1][0]] = min(tief[arbeit[-1][0]], tief[knoten])
                if tief[knoten] == index[knoten]:
                    gruppe = []
                    while True:
                        m = stapel.pop()
                        aufstapel.discard(m)
                        gruppe.append(m)
                        if m == knoten:
                            break
                    if len(gruppe) > 1:
                        ergebnis.append(sorted(gruppe))
    return sorted(ergebnis, key=lambda g: (-len(g), g[0]))


def unterraum(datei, raum):
    # The sub-folder of `raum` that holds `datei`, "" for the room's own files, None outside it.
    teile = datei.split("/")
    if teile[0] != raum:
        return None
    return teile[1] if len(teile) > 2 else ""


def main():
    signal.signal(signal.SIGPIPE, signal.SIG_DFL)  # quiet when the output is cut (| head)
    wurzel = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    src = os.path.join(wurzel, "src")
    dateien = list(quellen(src))
    module = sorted({stamm(d) for d in dateien})
    bekannt = set(module)
    kanten = defaultdict(set)
    einschluesse = []
    for datei in dateien:
        for ziel in einbindungen(os.path.join(src, datei)):
            if not ziel.endswith(".h") or stamm(ziel) not in bekannt:
                continue
            einschluesse.append((datei, ziel))
            if stamm(ziel) != stamm(datei):
                kanten[stamm(datei)].add(stamm(ziel))

    gefunden = gruppen(module, kanten)
    print(f"{len(module)} Module, {len(gefunden)} Gruppen mit "
          f"{sum(len(g) for g in gefunden)} Modulen, die einander einbinden")
    for g in gefunden:
        print(f"  {len(g):3}  {', '.join(g)}")

    for raum in RAEUME:
        pfeile = defaultdict(set)
        for datei, ziel in einschluesse:
            von, nach = unterraum(datei, raum), unterraum(ziel, raum)
            if von and nach and nach != von:
                pfeile[(von, nach)].add((stamm(datei), stamm(ziel)))
        print(f"src/{raum}/: {sum(len(p) for p in pfeile.values())} Pfeile zurück nach oben")
        for (von, nach), paare in sorted(pfeile.items()):
            print(f"  {von}/ -> {nach}/: {len(paare)}")
            for paar in sorted(paare):
                print(f"    {paar[0]} -> {paar[1]}")

if __name__ == "__main__":
    main()
