#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Two humans at one screen through the accessibility tree alone.

    mitspieler.py PROGRAM

After "Neu" a second human joins through "Mitspieler..."; "Nächste Runde" opens the screen
between turns, which a screen reader finds as a dialog named for whose turn it is, with its
one button focused; its button hands over, and the title line names the next player.
Exit code 77 (skipped) only when SUDKO_OHNE_ZUGANG=1 asks for it.
"""
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sitzung  # noqa: E402
from sitzung import (abbruch, aktion, alle, alle_benannt, eines, fenster,  # noqa: E402
                     meldung_bestaetigen, pruefe, titel, warte, zustand)

programm = sitzung.beginne(60.0)
pyatspi = sitzung.pyatspi


def namensdialog(titel_, name):
    dialog = warte(lambda: fenster("dialog", titel_), f"der Dialog '{titel_}'")
    feld = eines(dialog, "text", "Bitte geben Sie ihren Namen ein:")
    feld.queryEditableText().setTextContents(name)
    aktion(eines(dialog, "push button", "OK"), "Press")
    return meldung_bestaetigen()


def wechsel(name):
    """The screen between turns for `name`: read, checked and answered."""
    schirm = warte(lambda: fenster("dialog", f"{name} ist am Zug"), f"'{name} ist am Zug'")
    alle_benannt(schirm)
    knoepfe = alle(schirm, "push button")
    pruefe(len(knoepfe) == 1 and knoepfe[0].name == "OK", f"ein Knopf: {[k.name for k in knoepfe]}")
    warte(lambda: zustand(knoepfe[0], pyatspi.STATE_FOCUSED), "der Knopf hat den Fokus")
    zeilen = [o.name for o in alle(schirm, "label") if o.name]
    pruefe(f"{name} ist am Zug" in zeilen, f"der Text des Bildes: {zeilen}")
    aktion(knoepfe[0], "Press")
    warte(lambda: fenster("dialog", f"{name} ist am Zug") is None, "das Bild schließt")


try:
    haupt = warte(lambda: fenster("frame", "SUDKO!"), "das Hauptfenster 'SUDKO!'")
    pruefe(not zustand(eines(haupt, "menu item", "Mitspieler..."), pyatspi.STATE_ENABLED),
           "ohne Spiel ist 'Mitspieler...' gesperrt")
    aktion(eines(haupt, "menu item", "Neu"), "Press")
    meldung = namensdialog("Neues Spiel", "Anna")
    pruefe(meldung.startswith("Sie übernehmen"), f"Meldung nach 'Neu': {meldung!r}")
    aktion(eines(haupt, "menu item", "Mitspieler..."), "Press")
    meldung = namensdialog("Mitspieler", "Bert")
    treffer = re.fullmatch(r"Bert übernimmt die (.+)-Brauerei in (.+)", meldung)
    pruefe(treffer, f"Meldung nach 'Mitspieler': {meldung!r}")
    bert_heimat = treffer.group(2)

    weiter = eines(haupt, "push button", "Nächste Runde")
    aktion(weiter, "Press")
    wechsel("Bert")
    warte(lambda: titel() == f"SUDKO! - Bert in {bert_heimat}, 1.Runde", "Berts Titel")
    pruefe(not zustand(eines(haupt, "menu item", "Mitspieler..."), pyatspi.STATE_ENABLED),
           "nach dem ersten Wechsel kommt niemand mehr dazu")
    aktion(weiter, "Press")
    wechsel("Anna")
    warte(lambda: re.fullmatch(r"SUDKO! - Anna in .+, 2\.Runde", titel()), "Annas zweite Runde")

    aktion(eines(haupt, "menu item", "Ende"), "Press")
    frage = warte(lambda: fenster("alert", "SUDKO!"), "die Frage vor dem Ende")
    aktion(eines(frage, "push button", "Nicht speichern"), "Press")
    try:
        code = programm.wait(timeout=max(1.0, sitzung.ende - time.monotonic()))
    except subprocess.TimeoutExpired:
        abbruch("'Ende' beendet das Programm nicht")
    pruefe(code == 0, f"das Programm endet mit {code}")
    print("Zwei Spieler über die Barrierefreiheits-Schnittstelle: Anna, Bert, Runde 2")
finally:
    sitzung.beenden()
