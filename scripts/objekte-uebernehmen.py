#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Gives the configured, not yet built tree of a copied source tree the objects of a built
# tree that the copy would compile to the same, so that its build compiles only what differs
# and links everything else as a build from nothing would:
#     objekte-uebernehmen.py QUELLE BAU KOPIE KOPIE_BAU
# An object is taken over when its target's compile flags (flags.make and the response files
# beside it, CMake's Makefile generator) are the same but for the two trees' paths, and every
# file its dependency file names (the compiler's own record of what it read) has the same
# bytes in both trees: in the copy's source where it lies in QUELLE, in KOPIE_BAU where it
# lies in BAU (generated files), a file outside both being the same file for both. A file
# missing in the copy (generated at build time) keeps the object out, and so do flags that
# name a path of the trees anywhere but in the include folders (a definition such as
# -DQUELLORDNER="..." would take the built tree's path into the copy's program). The
# dependency file goes with the object, in the copy's paths, so that a later change in the
# copy rebuilds it.
import filecmp
import os
import shutil
import sys

quelle, bau, kopie, kopie_bau = (os.path.realpath(p) for p in sys.argv[1:5])


def in_kopie(pfad):
    """The copy's counterpart of a path of the built trees, or None outside both."""
    for alt, neu in ((bau, kopie_bau), (quelle, kopie)):
        if pfad == alt or pfad.startswith(alt + os.sep):
            return neu + pfad[len(alt):]
    return None


def umschreiben(text):
    # The build tree first: it lies inside the source tree.
    return text.replace(bau, kopie_bau).replace(quelle, kopie)


gleich_cache = {}


def gleich(pfad):
    if pfad not in gleich_cache:
        gegen = in_kopie(pfad)
        gleich_cache[pfad] = gegen is None or (os.path.isfile(gegen) and
                                               filecmp.cmp(pfad, gegen, shallow=False))
    return gleich_cache[pfad]


flags_cache = {}


def ohne_pfade(text, includes):
    """Whether the flags `text` name no path of the trees outside the include folders."""
    return all(z.startswith(("CXX_INCLUDES", "C_INCLUDES")) or (bau not in z and quelle not in z)
               for z in ([] if includes else text.splitlines()))


def flags_gleich(ziel):
    """Whether target folder `ziel` (a CMakeFiles/NAME.dir of BAU) compiles as in the copy."""
    if ziel not in flags_cache:
        gegen = in_kopie(ziel)
        dateien = [d for d in os.listdir(ziel) if d == "flags.make" or d.endswith(".rsp")]
        ok = "flags.make" in dateien
        for d in dateien:
            try:
                with open(os.path.join(ziel, d), encoding="utf-8") as a, \
                        open(os.path.join(gegen, d), encoding="utf-8") as b:
                    text = a.read()
                    ok = ok and umschreiben(text) == b.read() and \
                        ohne_pfade(text, d.startswith("includes_"))
            except OSError:
                ok = False
        flags_cache[ziel] = ok
    return flags_cache[ziel]


def eingaben(depfile):
    """The files a dependency file names (make's syntax, one target)."""
    with open(depfile, encoding="utf-8") as f:
        text = f.read().replace("\\\n", " ")
    _, _, rest = text.partition(": ")
    return [os.path.realpath(p) for p in rest.split()]


uebernommen, neu = 0, []
for ordner, _, namen in os.walk(bau):
    if ordner.startswith(kopie_bau):
        continue
    for n in namen:
        if not n.endswith(".o.d"):
            continue
        depfile = os.path.join(ordner, n)
        objekt = depfile[:-2]
        ziel = ordner
        while ziel != bau and not ziel.endswith(".dir"):
            ziel = os.path.dirname(ziel)
        if (ziel.endswith(".dir") and os.path.isfile(objekt) and flags_gleich(ziel)
                and all(gleich(p) for p in eingaben(depfile))):
            os.makedirs(in_kopie(ordner), exist_ok=True)
            shutil.copyfile(objekt, in_kopie(objekt))
            with open(depfile, encoding="utf-8") as a, \
                    open(in_kopie(depfile), "w", encoding="utf-8") as b:
                b.write(umschreiben(a.read()))
            uebernommen += 1
        else:
            neu.append(os.path.relpath(objekt, bau))
print(f"{uebernommen} von {uebernommen + len(neu)} Objekten aus {bau} übernommen")
