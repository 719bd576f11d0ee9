#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktop program's dialogs as a screen reader meets them.

    dialoge.py PROGRAM

Under an open dialog no other command starts, whatever the bridge presses; a read-only
line offers no editable text, so that the first editable text of a dialog is its field, and
what is set into it is what OK reads; the city window opens on its first line and reads no
empty ones, its brewery lines with the words of their header.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sitzung  # noqa: E402
from sitzung import (aktion, alle, alle_benannt, eines, fenster, fenster_alle,  # noqa: E402
                     meldung_bestaetigen, pruefe, text, titel, warte, zustand)

sitzung.beginne(60.0)
pyatspi = sitzung.pyatspi


def stadtinfo(stadt):
    """The lines of city `stadt`'s information window, and the text object with the focus."""
    # The window is named after the city; the city's entry says more ("..., ausgewählt").
    name = stadt.name.split(", ")[0]
    aktion(stadt, "Stadtinfo")
    info = warte(lambda: fenster("dialog", name), f"die Stadtinfo von {name}")
    felder = warte(lambda: alle(info, "text"), "die Zeilen der Stadtinfo")
    fokus = [text(o) for o in felder if zustand(o, pyatspi.STATE_FOCUSED)]
    zeilen = [text(o) for o in felder]
    aktion(eines(info, "push button", "OK"), "Press")
    warte(lambda: fenster("dialog", name) is None, "die Stadtinfo schließt")
    return zeilen, fokus


def kontostand(zeilen):
    treffer = re.match(r"Bedarf: .*Kontostand: +(-?\d+) Taler", zeilen[0])
    pruefe(treffer, f"die erste Zeile der Stadtinfo: {zeilen[:1]}")
    return int(treffer.group(1))


def feld_setzen(feld, inhalt):
    feld.queryEditableText().setTextContents(inhalt)
    warte(lambda: text(feld) == inhalt, f"'{inhalt}' im Feld '{feld.name}'")


def nur_lesbar(dialog):
    """The dialog's read-only lines: none offers editable text or calls itself editable."""
    zeilen = [o for o in alle(dialog, "text") if zustand(o, pyatspi.STATE_READ_ONLY)]
    for o in zeilen:
        pruefe(not zustand(o, pyatspi.STATE_EDITABLE), f"die Zeile '{text(o)}' heißt editierbar")
        pruefe("EditableText" not in o.get_interfaces(),
               f"die Zeile '{text(o)}' nimmt Text an: {o.get_interfaces()}")
    return zeilen


def eingaben(dialog):
    return [o for o in alle(dialog, "text") if zustand(o, pyatspi.STATE_EDITABLE)]


try:
    haupt = warte(lambda: fenster("frame", "SUDKO!"), "das Hauptfenster 'SUDKO!'")
    aktion(eines(haupt, "menu item", "Neu"), "Press")
    dialog = warte(lambda: fenster("dialog", "Neues Spiel"), "der Dialog 'Neues Spiel'")
    feld_setzen(eines(dialog, "text", "Bitte geben Sie ihren Namen ein:"), "Anna")
    aktion(eines(dialog, "push button", "OK"), "Press")
    heimat = re.fullmatch(r"Sie übernehmen die .+-Brauerei in (.+)", meldung_bestaetigen()).group(1)
    runde1 = f"SUDKO! - Anna in {heimat}, 1.Runde"
    warte(lambda: titel() == runde1, "der Titel des neuen Spiels")
    karte = eines(haupt, "list", "Karte")
    staedte = [karte.getChildAtIndex(i) for i in range(karte.childCount)]
    # A city's name goes on with what the map marks on it ("Seewehr, ausgewählt, ...").
    k = [s.name.split(", ")[0] for s in staedte].index(heimat)

    # The city window: the focus on its first line, no empty line, the numbers of the own
    # brewery each after its word.
    zeilen, fokus = stadtinfo(staedte[k])
    pruefe(fokus == zeilen[:1], f"die Stadtinfo öffnet mit dem Fokus auf {fokus}, nicht {zeilen[:1]}")
    pruefe(all(z.strip() for z in zeilen), f"leere Zeilen in der Stadtinfo: {zeilen}")
    pruefe(any(re.fullmatch(r".+: Qualität \d\.\d\d, Kostenfaktor \d\.\d\d, Produktion 1000 l, "
                            r"Kosten 0", z) for z in zeilen), f"die Brauereizeile: {zeilen}")
    geld = kontostand(zeilen)

    # Under an open dialog nothing the bridge presses in the main window starts: not the
    # same command, not the next round, not a menu item, not the map. The dialog's own
    # button, pressed last, is handled after every one of them.
    aktion(eines(haupt, "push button", "Brauerei erweitern"), "Press")
    erweitern = warte(lambda: fenster("dialog", "Brauerei erweitern"), "'Brauerei erweitern'")
    for name in ("Brauerei erweitern", "Nächste Runde", "Preise ändern"):
        aktion(eines(haupt, "push button", name), "Press")
    aktion(eines(haupt, "menu item", "Neu"), "Press")
    aktion(staedte[(k + 1) % 10], "Auswählen")
    aktion(staedte[k], "Stadtinfo")
    aktion(eines(erweitern, "push button", "nicht bauen"), "Press")
    warte(lambda: not fenster_alle("dialog") and not fenster_alle("alert"), "alle Dialoge schließen")
    pruefe(titel() == runde1, f"Titel danach: {titel()!r}")
    pruefe(kontostand(stadtinfo(staedte[k])[0]) == geld, "der Kontostand ist unverändert")

    # "Preise ändern" in the home city: the extra fields of the brands the company lacks are
    # named; the read-only lines take no text; the price set through the bridge is the one
    # OK stores.
    aktion(eines(haupt, "push button", "Preise ändern"), "Press")
    preise = warte(lambda: fenster("dialog", "Preise ändern"), "der Dialog 'Preise ändern'")
    alle_benannt(preise)
    pruefe(nur_lesbar(preise), "der Dialog 'Preise ändern' zeigt Zeilen der Regeln")
    felder = eingaben(preise)
    pruefe(len(felder) == 3 and felder[1].name == "Preise ändern",
           f"die Preisfelder: {[f.name for f in felder]}")
    feld_setzen(felder[0], "3.33")
    aktion(eines(preise, "push button", "OK"), "Press")
    warte(lambda: fenster("dialog", "Preise ändern") is None, "'Preise ändern' schließt")
    aktion(eines(haupt, "push button", "Preise ändern"), "Press")
    preise = warte(lambda: fenster("dialog", "Preise ändern"), "'Preise ändern' wieder")
    pruefe(text(eingaben(preise)[0]) == "3.33", f"der Preis danach: {text(eingaben(preise)[0])!r}")
    aktion(eines(preise, "push button", "Abbruch"), "Press")
    warte(lambda: fenster("dialog", "Preise ändern") is None, "'Preise ändern' schließt")

    # The expansion by the steps set through the bridge, and the transport of the quantity.
    aktion(eines(haupt, "push button", "Brauerei erweitern"), "Press")
    erweitern = warte(lambda: fenster("dialog", "Brauerei erweitern"), "'Brauerei erweitern'")
    nur_lesbar(erweitern)
    feld_setzen(eingaben(erweitern)[0], "2")
    aktion(eines(erweitern, "push button", "OK"), "Press")
    warte(lambda: fenster("dialog", "Brauerei erweitern") is None, "'Brauerei erweitern' schließt")
    aktion(eines(haupt, "push button", "Bier transportieren"), "Press")
    transport = warte(lambda: fenster("dialog", "Bier transportieren"), "'Bier transportieren'")
    nur_lesbar(transport)
    feld_setzen(eingaben(transport)[0], "300")
    for liste in alle(transport, "list"):
        aktion(liste.getChildAtIndex(0), "Toggle")
    warte(lambda: all(zustand(liste.getChildAtIndex(0), pyatspi.STATE_SELECTED)
                      for liste in alle(transport, "list")), "Marke und Ziel gewählt")
    aktion(eines(transport, "push button", "OK"), "Press")
    warte(lambda: fenster("dialog", "Bier transportieren") is None, "'Bier transportieren' schließt")
    zeilen = stadtinfo(staedte[k])[0]
    pruefe(any(re.search(r": .*Produktion 1200 l, ", z) for z in zeilen), f"erweitert: {zeilen}")
    pruefe(any(z.startswith("900 l ") for z in zeilen), f"transportiert: {zeilen}")
    print("Dialoge über die Barrierefreiheits-Schnittstelle geprüft")
finally:
    sitzung.beenden()
