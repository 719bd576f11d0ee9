#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""A short game of the desktop program through the accessibility tree alone.

    spiel.py PROGRAM

Starts PROGRAM under a virtual X server and a D-Bus session with the accessibility bus,
finds every control by its role and name, acts through the actions the bridge offers and
reads titles, messages and list lines as a screen reader would. Nothing is clicked and no
pixel is looked at. Every wait is for a condition, with one deadline for the whole game.
Exit code 77 (skipped) only when SUDKO_OHNE_ZUGANG=1 asks for it.
"""
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sitzung  # noqa: E402
from sitzung import (aktion, alle, alle_benannt, eines, fenster, gesehen,  # noqa: E402
                     meldung_bestaetigen, pruefe, text, titel, warte, zustand, abbruch)

programm = sitzung.beginne(60.0)
pyatspi = sitzung.pyatspi


try:
    haupt = warte(lambda: fenster("frame", "SUDKO!"), "das Hauptfenster 'SUDKO!'")
    alle_benannt(haupt)
    knoepfe = [o.name for o in alle(haupt, "push button")]
    pruefe(len(knoepfe) == 8 and "Nächste Runde" in knoepfe, f"Befehlsknöpfe: {knoepfe}")
    pruefe(not zustand(eines(haupt, "push button", "Nächste Runde"), pyatspi.STATE_ENABLED),
           "vor dem ersten Spiel ist 'Nächste Runde' gesperrt")
    karte = eines(haupt, "list", "Karte")
    pruefe(karte is not None, "die Karte ist eine Liste namens 'Karte'")
    staedte = [karte.getChildAtIndex(i) for i in range(karte.childCount)]
    pruefe(len(staedte) == 10 and all(s.getRoleName() == "list item" for s in staedte),
           "die Karte hat zehn Städte als Einträge")

    # "Neu": first without a name, which the rules refuse with a warning, then with one.
    aktion(eines(haupt, "menu item", "Neu"), "Press")
    dialog = warte(lambda: fenster("dialog", "Neues Spiel"), "der Dialog 'Neues Spiel'")
    alle_benannt(dialog)
    feld = eines(dialog, "text", "Bitte geben Sie ihren Namen ein:")
    pruefe(feld is not None, "das Namensfeld trägt den Text davor als Namen")
    beschriftet = [r for r in feld.getRelationSet()
                   if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
    pruefe(beschriftet and beschriftet[0].getTarget(0).name == feld.name,
           "das Namensfeld ist vom Text davor beschriftet")
    aktion(eines(dialog, "push button", "OK"), "Press")
    warnung = meldung_bestaetigen("Kein Name!")
    pruefe(warnung == "Sie haben keinen Namen angegeben!", f"Warnung: {warnung!r}")

    dialog = warte(lambda: fenster("dialog", "Neues Spiel"), "der Dialog 'Neues Spiel' wieder")
    feld = eines(dialog, "text", "Bitte geben Sie ihren Namen ein:")
    feld.queryEditableText().setTextContents("Anna")
    warte(lambda: text(feld) == "Anna", "der Name im Feld")
    aktion(eines(dialog, "push button", "OK"), "Press")
    meldung = meldung_bestaetigen()
    treffer = re.fullmatch(r"Sie übernehmen die (.+)-Brauerei in (.+)", meldung)
    pruefe(treffer, f"Meldung nach 'Neu': {meldung!r}")
    heimat = treffer.group(2)
    warte(lambda: titel() == f"SUDKO! - Anna in {heimat}, 1.Runde", "der Titel des neuen Spiels")

    # The home city is the selected entry of the map; another one is chosen through its own
    # action, and the title line and the selection follow.
    # A city's name says what the map marks on it: selected, the player's buildings.
    namen = [s.name.split(", ")[0] for s in staedte]
    pruefe(heimat in namen, f"{heimat} steht auf der Karte ({namen})")
    k = namen.index(heimat)
    warte(lambda: zustand(staedte[k], pyatspi.STATE_SELECTED), f"{heimat} ist ausgewählt")
    pruefe(staedte[k].name == f"{heimat}, ausgewählt, eigene Brauerei",
           f"der Name der Heimat: {staedte[k].name!r}")

    def gemeldet(art, stadt, wert):
        return any(e[0] == art and e[1] == "list item" and e[2].split(", ")[0] == stadt
                   and e[3] == wert for e in gesehen)
    ziel = (k + 1) % 10
    ziel_name = namen[ziel]
    aktion(staedte[ziel], "Auswählen")
    warte(lambda: titel() == f"SUDKO! - Anna in {ziel_name}, 1.Runde",
          f"der Titel nennt {ziel_name}")
    warte(lambda: zustand(staedte[ziel], pyatspi.STATE_SELECTED)
          and not zustand(staedte[k], pyatspi.STATE_SELECTED), "die Auswahl wandert mit")
    warte(lambda: gemeldet("object:state-changed:selected", ziel_name, 1),
          f"die Brücke meldet {ziel_name} als ausgewählt")
    warte(lambda: staedte[ziel].name == f"{ziel_name}, ausgewählt"
          and staedte[k].name == f"{heimat}, eigene Brauerei",
          f"die Namen nach der Wahl: {staedte[ziel].name!r}, {staedte[k].name!r}")
    warte(lambda: any(e[0] == "object:property-change:accessible-name" and e[1] == "frame"
                      and ziel_name in e[2] for e in gesehen), "die Brücke meldet den neuen Titel")

    # With the keyboard focus on the map the selected city holds it, so that a screen reader
    # reads its name.
    pruefe(karte.queryComponent().grabFocus(), "die Karte nimmt den Fokus")
    warte(lambda: gemeldet("object:state-changed:focused", ziel_name, 1),
          f"die Brücke meldet {ziel_name} als Fokus")
    pruefe(zustand(staedte[ziel], pyatspi.STATE_FOCUSED), f"{ziel_name} hat den Fokus")

    # The city's information window, read line by line.
    aktion(staedte[k], "Stadtinfo")
    info = warte(lambda: fenster("dialog", heimat), f"die Stadtinfo von {heimat}")
    zeilen = [text(o) for o in alle(info, "text")]
    pruefe(zeilen and zeilen[0].startswith("Bedarf: "), f"erste Zeile der Stadtinfo: {zeilen[:1]}")
    pruefe("Lagerhaus nicht vorhanden" in zeilen, f"Zeilen der Stadtinfo: {zeilen}")
    pruefe(any(z.startswith("1000 l ") for z in zeilen), f"das Bier im Angebot: {zeilen}")
    warte(lambda: titel() == f"SUDKO! - Anna in {heimat}, 1.Runde", "die Stadtinfo wählt die Stadt")
    aktion(eines(info, "push button", "OK"), "Press")
    warte(lambda: fenster("dialog", heimat) is None, "die Stadtinfo schließt")

    # The next round.
    knopf = eines(haupt, "push button", "Nächste Runde")
    pruefe(zustand(knopf, pyatspi.STATE_ENABLED), "'Nächste Runde' ist im Spiel frei")
    aktion(knopf, "Press")
    warte(lambda: titel() == f"SUDKO! - Anna in {heimat}, 2.Runde", "der Titel der zweiten Runde")

    # The month's report opens beside the main window: one text, named by its caption, that
    # holds the report's lines in order and has the keyboard.
    bericht = warte(lambda: fenster("dialog", "Monatsbericht 1.Runde"), "der Monatsbericht")
    alle_benannt(bericht)
    inhalt = eines(bericht, "text", "Monatsbericht 1.Runde")
    zeilen = text(inhalt).split("\n")
    abschnitte = [z for z in zeilen if z in ("Verkauf", "Geld", "Marktanteile")]
    pruefe(zeilen[:1] == ["Verkauf"] and abschnitte == ["Verkauf", "Geld", "Marktanteile"]
           and any(z.startswith(f"{heimat}: Einnahmen ") for z in zeilen),
           f"die Zeilen des Berichts: {zeilen}")
    warte(lambda: zustand(inhalt, pyatspi.STATE_FOCUSED), "der Bericht hat den Fokus")
    aktion(eines(bericht, "push button", "Schließen"), "Press")
    warte(lambda: fenster("dialog", "Monatsbericht 1.Runde") is None, "der Bericht schließt")

    # "Statistik", "Firmenwerte": the company values, one line of the list per company.
    aktion(eines(haupt, "menu item", "Firmenwerte"), "Press")
    werte = warte(lambda: fenster("dialog", "Firmenwerte"), "der Dialog 'Firmenwerte'")
    alle_benannt(werte)
    liste = eines(werte, "list")
    pruefe(liste.name.split() == ["Firma", "Absatz/Angebot", "Anteil", "Firmenwert"],
           f"die Liste heißt nach ihrer Kopfzeile: {liste.name!r}")
    zeilen = warte(lambda: [o.name for o in alle(liste, "list item")], "Zeilen der Firmenwerte")
    eigene = [z for z in zeilen if z.startswith("Anna ")]
    pruefe(len(eigene) == 1 and re.fullmatch(r"Anna +\d+/ *\d+ +\d+% +-?\d+ Taler", eigene[0]),
           f"die eigene Zeile der Firmenwerte: {zeilen}")
    aktion(eines(werte, "push button", "OK"), "Press")
    warte(lambda: fenster("dialog", "Firmenwerte") is None, "die Firmenwerte schließen")

    # "Verlauf": beside the charts their numbers as a table, a row a round, the columns named
    # by owner and quantity.
    aktion(eines(haupt, "menu item", "Verlauf"), "Press")
    verlauf = warte(lambda: fenster("frame", "Verlauf"), "das Fenster 'Verlauf'")
    diagramme = [o.name for o in alle(verlauf) if o.name.endswith(" je Runde")]
    pruefe(diagramme == ["Firmenwert je Runde", "Marktanteil je Runde"], f"Diagramme: {diagramme}")
    tabelle = warte(lambda: eines(verlauf, "table", "Verlauf in Zahlen"), "die Tabelle des Verlaufs")
    t = tabelle.queryTable()
    warte(lambda: t.nRows >= 2, "zwei Runden in der Tabelle")
    koepfe = [t.getColumnDescription(i) for i in range(t.nColumns)]
    pruefe(koepfe[0] == "Runde" and "Anna: Firmenwert (Taler)" in koepfe, f"Spalten: {koepfe}")
    letzte = t.nRows - 1
    runde = t.getAccessibleAt(letzte, 0).name
    wert = t.getAccessibleAt(letzte, koepfe.index("Anna: Firmenwert (Taler)")).name
    anteil = t.getAccessibleAt(letzte, koepfe.index("Anna: Marktanteil (%)")).name
    pruefe(runde == "2" and re.fullmatch(r"-?\d+ Taler", wert) and re.fullmatch(r"\d+\.\d %", anteil),
           f"die letzte Zeile des Verlaufs: {runde!r}, {wert!r}, {anteil!r}")

    # The second round is not saved: "Ende" asks first, and "Nicht speichern" lets it end.
    aktion(eines(haupt, "menu item", "Ende"), "Press")
    frage = warte(lambda: fenster("alert", "SUDKO!"), "die Frage vor dem Ende")
    pruefe("seit dem letzten Speichern" in (frage.description or "")
           or any("seit dem letzten Speichern" in (o.name or "") for o in alle(frage)),
           "die Frage nennt das ungesicherte Spiel")
    aktion(eines(frage, "push button", "Nicht speichern"), "Press")
    try:
        code = programm.wait(timeout=max(1.0, sitzung.ende - time.monotonic()))
    except subprocess.TimeoutExpired:
        abbruch("'Ende' beendet das Programm nicht")
    pruefe(code == 0, f"das Programm endet mit {code}")
    print("Partie über die Barrierefreiheits-Schnittstelle gespielt: "
          f"{heimat}, {ziel_name}, Runde 2, {eigene[0].split()[0]}")
finally:
    sitzung.beenden()
