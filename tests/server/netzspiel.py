#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Network games through sudko-server on 127.0.0.1, with headless clients.

netzspiel.py FALL --server PROGRAMM --spieler PROGRAMM --arbeit ORDNER

FALL is one of: lockstep (50 months with a player and two watchers, one of which drifts and
is brought back), sitze (three seats played at the same time by clients of their own, to the
game's end), warten (a month's time limit and a seat's hold time run out), rueckkehr (a client killed mid-month comes back, after the server too was
killed and restarted), abwehr (what a client may not do is refused, and the game goes on as
a game without it). The server chooses a free port; every client's game is compared to the
server's save, to the byte."""
import argparse
import os
import re
import shutil
import signal
import subprocess
import sys

ZEIT = 120  # seconds any one program may take before the case fails


class Fehler(Exception):
    pass


def pruefe(bedingung, text):
    if not bedingung:
        raise Fehler(text)


class Server:
    def __init__(self, programm, daten, haltezeit=600):
        self.proc = subprocess.Popen(
            [programm, "--port", "0", "--daten", daten, "--haltezeit", str(haltezeit)],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        zeile = self.proc.stdout.readline()
        m = re.search(r"lauscht auf 127\.0\.0\.1:(\d+)", zeile)
        pruefe(m, "der Server lauscht nicht: " + zeile)
        self.url = "ws://127.0.0.1:" + m.group(1)
        self.erste_zeile = zeile

    def toeten(self):
        self.proc.kill()
        self.proc.wait(ZEIT)

    def beenden(self):
        self.proc.terminate()
        self.proc.wait(ZEIT)


def skript(arbeit, name, zeilen):
    pfad = os.path.join(arbeit, name)
    with open(pfad, "w", encoding="utf-8") as f:
        f.write("\n".join(zeilen) + "\n")
    return pfad


def spieler(programm, url, *argumente, eingabe=None):
    """Runs a client to its end; returns its exit code and its lines."""
    aufruf = [programm, "--url", url, *argumente]
    if eingabe:
        aufruf.append(eingabe)
    r = subprocess.run(aufruf, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                       timeout=ZEIT)
    return r.returncode, r.stdout.splitlines()


def starten(programm, url, *argumente, eingabe=None):
    aufruf = [programm, "--url", url, *argumente]
    if eingabe:
        aufruf.append(eingabe)
    return subprocess.Popen(aufruf, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)


def bis_zeile(proc, muster):
    """Reads a running client's lines until one matches; returns those read."""
    gelesen = []
    for zeile in proc.stdout:
        gelesen.append(zeile.rstrip("\n"))
        if re.search(muster, zeile):
            return gelesen
    raise Fehler("der Client endete vor '%s': %s" % (muster, gelesen))


def summen(zeilen):
    """The client's check sum of each round, as it reported it."""
    return {int(m.group(1)): m.group(2) for m in
            (re.match(r"netz: monat runde (\d+) summe ([0-9a-f]{16})$", z) for z in zeilen) if m}


def spiel_id(zeilen):
    for z in zeilen:
        m = re.match(r"netz: spiel ([0-9a-f]{16})$", z)
        if m:
            return m.group(1)
    raise Fehler("kein Spiel angelegt: %s" % zeilen)


def lesen(pfad):
    with open(pfad, "rb") as f:
        return f.read()


def monatszuege(monat):
    """A month's orders that the rules take in part and refuse in part, different each month."""
    z = []
    if monat % 3 == 0:
        z.append("preise %d|%d|%d" % (3 + monat % 4, 5 + monat % 3, 8))
    if monat % 4 == 1:
        z.append("erweitern |1")
    if monat % 6 == 2:
        z.append("geld |%d" % (1000 + 10 * monat))
    if monat % 9 == 4:
        z.append("sorte ja")
    if monat % 11 == 5:
        z.append("lagerhaus ja")
    return z + ["weiter"]


def spielzeilen(von, bis):
    zeilen = []
    for monat in range(von, bis):
        zeilen += monatszuege(monat)
    return zeilen


def zwei_zuschauer(a, server, spiel, arbeit, ausgaben):
    """Two watchers of the game for 50 months, each writing its save into `ausgaben`: one that
    agrees, and one that drifts in its fourth month; each has the game before this returns."""
    laeufe = []
    for name, zeilen in (("klar", ["monate 50"]),
                         ("abweichend", ["monate 3", "abdriften 99", "monate 50"])):
        ausgaben[name] = os.path.join(arbeit, name + ".sav")
        p = starten(a.spieler, server.url, "--spiel", spiel, "--zuschauen",
                    "--ausgabe", ausgaben[name], eingabe=skript(arbeit, name + ".txt", zeilen))
        bis_zeile(p, r"^netz: stand runde 1$")
        laeufe.append((name, p))
    return laeufe


def abweichung_und_gleiche_spiele(zeilen, soll, arbeit, spiel, ausgaben):
    """The drifting watcher's fourth month ends otherwise (in round 5): it is told where and is
    loaded anew, and agrees again from the next month on; every client's save is the server's,
    and the server keeps the game's log."""
    abw = summen(zeilen["abweichend"])
    anders = [r for r in soll if abw.get(r) != soll[r]]
    pruefe(anders == [5], "der abweichende Zuschauer weicht in %s ab" % anders)
    gesagt = [z for z in zeilen["abweichend"] if z.startswith("netz: abweichung")]
    pruefe(len(gesagt) == 1 and re.match(r"netz: abweichung in Runde 5: \S+: \S+ statt \S+",
                                         gesagt[0]), "die Abweichung wird nicht genannt: %s" % gesagt)
    datei = lesen(os.path.join(arbeit, "daten", spiel, "spiel.sav"))
    for name, pfad in ausgaben.items():
        pruefe(lesen(pfad) == datei, "das Spiel von %s ist ein anderes als das des Servers" % name)
    pruefe(b"\nZuege\n" in datei, "der Server hält kein Logbuch")


def fall_lockstep(a, arbeit):
    server = Server(a.server, os.path.join(arbeit, "daten"))
    try:
        # The player creates the game and waits for the watchers before the first month.
        spielerskript = skript(arbeit, "spieler.txt", spielzeilen(1, 51))
        erster = starten(a.spieler, server.url, "--anlegen", "Hans", "--saat", "7",
                         "--marke", os.path.join(arbeit, "marke"),
                         "--ausgabe", os.path.join(arbeit, "spieler.sav"),
                         eingabe=skript(arbeit, "warten.txt", ["roh {\"typ\":\"halt\"}"]))
        # The first client only creates the game: "halt" is no message, its refusal ends it.
        zeilen0 = bis_zeile(erster, r"^netz: stand runde 1$")
        erster.wait(ZEIT)
        spiel = spiel_id(zeilen0)
        ausgaben = {}
        zuschauer = zwei_zuschauer(a, server, spiel, arbeit, ausgaben)
        code, zeilen_spieler = spieler(a.spieler, server.url, "--spiel", spiel, "--marke",
                                       os.path.join(arbeit, "marke"), "--ausgabe",
                                       os.path.join(arbeit, "spieler.sav"), eingabe=spielerskript)
        pruefe(code == 0, "der Spieler endete mit %d: %s" % (code, zeilen_spieler[-5:]))
        zeilen = {"spieler": zeilen_spieler}
        for name, p in zuschauer:
            rest, _ = p.communicate(timeout=ZEIT)
            pruefe(p.returncode == 0, "%s endete mit %d" % (name, p.returncode))
            zeilen[name] = rest.splitlines()
        ausgaben["spieler"] = os.path.join(arbeit, "spieler.sav")
    finally:
        server.beenden()
    soll = summen(zeilen["spieler"])
    pruefe(sorted(soll) == list(range(2, 52)), "nicht 50 Monate: %s" % sorted(soll))
    pruefe(summen(zeilen["klar"]) == soll, "ein Zuschauer hat andere Prüfsummen")
    abweichung_und_gleiche_spiele(zeilen, soll, arbeit, spiel, ausgaben)


def fall_sitze(a, arbeit):
    """Three seats, each played by a client of its own at the same time, and two watchers, for
    50 months; humans who play like this go bankrupt on the way, and the others play on."""
    server = Server(a.server, os.path.join(arbeit, "daten"))
    marke0 = os.path.join(arbeit, "marke0")
    try:
        # The game is created with its three seats; the first client only creates it ("halt"
        # is no message: its refusal ends the script) and keeps seat 0's token.
        code, z = spieler(a.spieler, server.url, "--anlegen", "Hans", "--mitspieler", "Bert",
                          "--mitspieler", "Clara", "--saat", "7", "--marke", marke0,
                          eingabe=skript(arbeit, "anlegen.txt", ['roh {"typ":"halt"}']))
        pruefe(code == 0 and "netz: sitz 0" in z, "das Spiel wird nicht angelegt: %s" % z)
        spiel = spiel_id(z)
        ausgaben = {}
        laeufe = zwei_zuschauer(a, server, spiel, arbeit, ausgaben)
        for sitz in range(3):
            name = "sitz%d" % sitz
            ausgaben[name] = os.path.join(arbeit, name + ".sav")
            wer = ["--marke", marke0] if sitz == 0 else ["--sitz", str(sitz)]
            # Each seat's orders differ from the others'.
            zeilen = []
            for monat in range(1, 51):
                zeilen += monatszuege(monat + 5 * sitz)
            laeufe.append((name, starten(a.spieler, server.url, "--spiel", spiel, *wer,
                                         "--ausgabe", ausgaben[name],
                                         eingabe=skript(arbeit, name + ".txt", zeilen))))
        zeilen = {}
        for name, p in laeufe:
            rest, _ = p.communicate(timeout=ZEIT)
            pruefe(p.returncode == 0, "%s endete mit %d: %s" % (name, p.returncode,
                                                               rest.splitlines()[-5:]))
            zeilen[name] = rest.splitlines()
    finally:
        server.beenden()
    # The watchers follow every month; the seats' clients stop once their human is out.
    soll = summen(zeilen["klar"])
    pruefe(len(soll) >= 10 and sorted(soll) == list(range(2, 2 + len(soll))),
           "zu wenige Monate: %s" % sorted(soll))
    # Each seat's human plays to the game's end or the 50th month, or is out; with these
    # orders some are out before.
    aus = 0
    for name in ("sitz0", "sitz1", "sitz2"):
        raus = any(re.match(r"netz: sitz \d ist ausgeschieden$", z) for z in zeilen[name])
        aus += raus
        if raus:
            # Its client stopped with the month its human went out in.
            del ausgaben[name]
        pruefe(raus or "netz: vorbei" in zeilen[name] or len(summen(zeilen[name])) == 50,
               "%s hört vor dem Ende auf" % name)
    pruefe(aus > 0, "kein Mensch scheidet aus")
    for name in ("sitz0", "sitz1", "sitz2"):
        eigene = summen(zeilen[name])
        pruefe(eigene and all(soll.get(r) == w for r, w in eigene.items()),
               "%s hat andere Prüfsummen" % name)
    abweichung_und_gleiche_spiele(zeilen, soll, arbeit, spiel, ausgaben)



def fall_rueckkehr(a, arbeit):
    daten = os.path.join(arbeit, "daten")
    marke = os.path.join(arbeit, "marke")
    server = Server(a.server, daten)
    try:
        # The same game twice from the same start: once in one go, once interrupted.
        code, z = spieler(a.spieler, server.url, "--anlegen", "Hans", "--saat", "11",
                          "--ausgabe", os.path.join(arbeit, "ganz.sav"),
                          eingabe=skript(arbeit, "ganz.txt", spielzeilen(1, 13)))
        pruefe(code == 0, "das ganze Spiel endete mit %d: %s" % (code, z[-5:]))
        ganz_id = spiel_id(z)
        teil1 = spielzeilen(1, 6) + monatszuege(6)[:-1]
        pruefe(len(monatszuege(6)) > 1, "der abgebrochene Monat hat keine Züge")
        p = starten(a.spieler, server.url, "--anlegen", "Hans", "--saat", "11", "--marke", marke,
                    eingabe=skript(arbeit, "teil1.txt", teil1 + ["abbruch"]))
        gelesen = bis_zeile(p, r"^netz: abbruch$")
        spiel = spiel_id(gelesen)
        # Killed mid-month, with records of the month given; then the server goes down too.
        p.send_signal(signal.SIGKILL)
        p.wait(ZEIT)
        server.toeten()
        server = Server(a.server, daten)
        pruefe(" 2 Spiele," in server.erste_zeile, "der Server lädt nicht beide Spiele: " +
               server.erste_zeile)
        code, z = spieler(a.spieler, server.url, "--spiel", spiel, "--marke", marke,
                          "--ausgabe", os.path.join(arbeit, "teil.sav"),
                          eingabe=skript(arbeit, "teil2.txt", ["weiter"] + spielzeilen(7, 13)))
        pruefe(code == 0, "die Rückkehr endete mit %d: %s" % (code, z[-5:]))
        pruefe("netz: stand runde 6" in z, "nicht in Runde 6 zurück: %s" % z[:4])
    finally:
        server.beenden()
    ganz = lesen(os.path.join(arbeit, "ganz.sav"))
    pruefe(lesen(os.path.join(arbeit, "teil.sav")) == ganz,
           "das unterbrochene Spiel ist ein anderes als das ganze")
    pruefe(lesen(os.path.join(daten, spiel, "spiel.sav")) == ganz,
           "der Server hält ein anderes Spiel")
    pruefe(lesen(os.path.join(daten, ganz_id, "spiel.sav")) == ganz, "das ganze Spiel fehlt")


def logbefehle(datei):
    """The command of each entry of a save's log."""
    text = datei.decode("latin-1")
    zeilen = text[text.rindex("\nzuege ") + 1:].splitlines()[1:]
    return [int(z.split()[1]) for z in zeilen if z.strip()]


def fall_warten(a, arbeit):
    """A month does not wait for ever: a seat whose time ran out gives no orders, and a seat
    whose client left is waited for only the hold time (1 s here)."""
    server = Server(a.server, os.path.join(arbeit, "daten"), haltezeit=1)
    try:
        spiele = {}
        for name, frist in (("frist", 1), ("weg", 0)):
            marke = os.path.join(arbeit, name + ".marke")
            code, z = spieler(a.spieler, server.url, "--anlegen", "Hans", "--mitspieler", "Bert",
                              "--saat", "7", "--frist", str(frist), "--marke", marke,
                              eingabe=skript(arbeit, name + "0.txt", ['roh {"typ":"halt"}']))
            pruefe(code == 0, "%s: das Spiel wird nicht angelegt: %s" % (name, z))
            spiele[name] = spiel_id(z)
            # Seat 1: orders given but the month never ended, or the client gone at once.
            zeilen = ["preise 9|9|9", "monate 3"] if name == "frist" else []
            zweiter = starten(a.spieler, server.url, "--spiel", spiele[name], "--sitz", "1",
                              eingabe=skript(arbeit, name + "1.txt", zeilen))
            bis_zeile(zweiter, r"^netz: stand runde 1$")
            code, z = spieler(a.spieler, server.url, "--spiel", spiele[name], "--marke", marke,
                              "--ausgabe", os.path.join(arbeit, name + ".sav"),
                              eingabe=skript(arbeit, name + "2.txt", ["weiter 3"]))
            pruefe(code == 0 and sorted(summen(z)) == [2, 3, 4],
                   "%s: drei Monate werden nicht gespielt: %d %s" % (name, code, z[-3:]))
            rest, _ = zweiter.communicate(timeout=ZEIT)
            pruefe(zweiter.returncode == 0, "%s: Sitz 1 endete mit %d" % (name, zweiter.returncode))
            if name == "frist":
                pruefe(summen(rest.splitlines()) == summen(z), "Sitz 1 hat andere Prüfsummen")
    finally:
        server.beenden()
    for name, spiel in spiele.items():
        datei = lesen(os.path.join(arbeit, "daten", spiel, "spiel.sav"))
        pruefe(lesen(os.path.join(arbeit, name + ".sav")) == datei,
               "%s: ein anderes Spiel als das des Servers" % name)
        # Only the second seat's joining and the hand-overs: seat 1's prices were dropped. The
        # seat that left is played by the computer once its hold time has run out.
        soll = {113, 5} | ({201} if name == "weg" else set())
        pruefe(set(logbefehle(datei)) == soll, "%s: im Logbuch %s" % (name, logbefehle(datei)))


def fall_vertretung(a, arbeit):
    """The computer plays a seat whose player has left, from the month its hold time ran out
    (1 s here) until they come back with their token; every peer applies the server's records
    of it in lockstep."""
    daten = os.path.join(arbeit, "daten")
    server = Server(a.server, daten, haltezeit=1)
    marken = [os.path.join(arbeit, "marke%d" % i) for i in range(2)]
    try:
        code, z = spieler(a.spieler, server.url, "--anlegen", "Hans", "--mitspieler", "Bert",
                          "--saat", "7", "--marke", marken[0],
                          eingabe=skript(arbeit, "anlegen.txt", ['roh {"typ":"halt"}']))
        pruefe(code == 0, "das Spiel wird nicht angelegt: %s" % z)
        spiel = spiel_id(z)
        zuschauer = starten(a.spieler, server.url, "--spiel", spiel, "--zuschauen", "--ausgabe",
                            os.path.join(arbeit, "zuschauer.sav"),
                            eingabe=skript(arbeit, "zuschauer.txt", ["monate 6"]))
        bis_zeile(zuschauer, r"^netz: stand runde 1$")

        def sitz(i, name, von, bis, erst=False):
            wer = ["--sitz", str(i)] if erst else []
            return starten(a.spieler, server.url, "--spiel", spiel, *wer, "--marke", marken[i],
                           "--ausgabe", os.path.join(arbeit, name + ".sav"),
                           eingabe=skript(arbeit, name + ".txt",
                                          spielzeilen(von + 5 * i, bis + 5 * i)))

        def ende(laeufe):
            zeilen = {}
            for name, p in laeufe:
                rest, _ = p.communicate(timeout=ZEIT)
                pruefe(p.returncode == 0, "%s endete mit %d: %s" % (name, p.returncode,
                                                                   rest.splitlines()[-5:]))
                zeilen[name] = rest.splitlines()
            return zeilen

        # Months 1 and 2 both; then Hans alone for months 3 and 4, the computer playing
        # Bert's company; then Bert back for months 5 and 6, the computer playing Hans's.
        zeilen = ende([("hans1", sitz(0, "hans1", 1, 3)), ("bert1", sitz(1, "bert1", 1, 3, True))])
        zeilen.update(ende([("hans2", sitz(0, "hans2", 3, 5))]))
        zeilen.update(ende([("bert2", sitz(1, "bert2", 5, 7))]))
        zeilen.update(ende([("zuschauer", zuschauer)]))
    finally:
        server.beenden()
    pruefe("netz: stand runde 5" in zeilen["bert2"] and "netz: sitz 1" in zeilen["bert2"],
           "Bert kommt nicht in Runde 5 zurück: %s" % zeilen["bert2"][:4])
    soll = summen(zeilen["zuschauer"])
    pruefe(sorted(soll) == list(range(2, 8)), "der Zuschauer sieht %s" % sorted(soll))
    for name, runden in (("hans1", [2, 3]), ("bert1", [2, 3]), ("hans2", [4, 5]),
                         ("bert2", [6, 7])):
        eigene = summen(zeilen[name])
        pruefe(sorted(eigene) == runden and all(soll[r] == w for r, w in eigene.items()),
               "%s hat andere Prüfsummen: %s" % (name, eigene))
    datei = lesen(os.path.join(daten, spiel, "spiel.sav"))
    for name in ("zuschauer", "bert2"):
        pruefe(lesen(os.path.join(arbeit, name + ".sav")) == datei,
               "das Spiel von %s ist ein anderes als das des Servers" % name)
    # Month 3 takes Bert's seat; month 5 gives it back and takes Hans's, who is away.
    befehle = [b for b in logbefehle(datei) if b in (201, 202)]
    pruefe(befehle == [201, 202, 201], "im Logbuch %s" % befehle)
    text = datei.decode("latin-1")
    pruefe(" vertreten\n" in text[:text.index("\nZuege\n")],
           "der Server hält Hans' Sitz nicht für vertreten")


# Each line a client may not send, and what the server answers to it.
ANGRIFFE = [
    ('roh {"typ":"zug","sitz":1,"zug":{"befehl":4,"stadt":0,"knopf":1,"felder":["%","100"]}}',
     "anderen Sitz"),
    ('roh {"typ":"zug","zug":{"befehl":5,"stadt":0,"knopf":1}}', "kein Befehl eines Spielers"),
    # The computer takes a seat and gives it back by the server's records only.
    ('roh {"typ":"zug","zug":{"befehl":201,"stadt":0,"knopf":1,"felder":["1"]}}',
     "kein Befehl eines Spielers"),
    ('roh {"typ":"zug","zug":{"befehl":202,"stadt":0,"knopf":1,"felder":["0"]}}',
     "kein Befehl eines Spielers"),
    ('roh {"typ":"zug","zug":{"befehl":102,"stadt":0,"knopf":1,"felder":["/etc/passwd"]}}',
     "kein Befehl eines Spielers"),
    # With start value 3 the player's company is in Lügstein and has no brewery in city 5.
    ('roh {"typ":"zug","zug":{"befehl":2,"stadt":5,"knopf":1,"felder":["","1"]}}',
     "von den Regeln abgelehnt"),
    ('roh {"typ":"zug","zug":{"befehl":4,"stadt":99,"knopf":1}}', "kein Zug"),
    ('roh {"typ":"zug","zug":{"befehl":4.5,"stadt":0,"knopf":1}}', "kein Zug"),
    ('roh {"typ":"zug","zug":"geld"}', "kein Zug"),
    ('roh {kaputt', "keine Nachricht"),
    ('roh [1,2,3]', "keine Nachricht"),
    ('roh {"typ":"beitreten","spiel":"../../etc","sitz":0}', "schon in einem Spiel"),
]


def fall_abwehr(a, arbeit):
    server = Server(a.server, os.path.join(arbeit, "daten"))
    try:
        code, z = spieler(a.spieler, server.url, "--anlegen", "Hans", "--saat", "3",
                          "--ausgabe", os.path.join(arbeit, "ohne.sav"),
                          eingabe=skript(arbeit, "ohne.txt", spielzeilen(1, 5)))
        pruefe(code == 0, "das Spiel ohne Angriffe endete mit %d" % code)
        marke = os.path.join(arbeit, "marke")
        zeilen = spielzeilen(1, 3)
        for angriff, _ in ANGRIFFE:
            zeilen.append(angriff)
        code, z = spieler(a.spieler, server.url, "--anlegen", "Hans", "--saat", "3",
                          "--marke", marke, eingabe=skript(arbeit, "angriffe.txt", zeilen))
        pruefe(code == 0, "die Angriffe endeten mit %d: %s" % (code, z[-5:]))
        spiel = spiel_id(z)
        antworten = [zl for zl in z if zl.startswith("netz: antwort: ")]
        pruefe(len(antworten) == len(ANGRIFFE), "nicht jede Nachricht beantwortet: %s" % antworten)
        for (angriff, grund), antwort in zip(ANGRIFFE, antworten):
            pruefe('"typ":"fehler"' in antwort and grund in antwort,
                   "%s: %s statt '%s'" % (angriff, antwort, grund))
        # A forged token holds no seat.
        falsch = os.path.join(arbeit, "falsch")
        with open(falsch, "w") as f:
            f.write("0" * 64 + "\n")
        code, z = spieler(a.spieler, server.url, "--spiel", spiel, "--marke", falsch,
                          eingabe=skript(arbeit, "falsch.txt", ["weiter"]))
        pruefe(code == 3 and "netz: abgelehnt: falsche Marke" in z,
               "eine falsche Marke wird nicht abgelehnt: %d %s" % (code, z))
        # A wrong sum is answered with the server's save once a round, not at every report.
        code, z = spieler(a.spieler, server.url, "--spiel", spiel, "--zuschauen",
                          eingabe=skript(arbeit, "summe.txt",
                                         ['roh {"typ":"pruefsumme","runde":1,"wert":"0"}'] * 3))
        pruefe(code == 0 and len([zl for zl in z if '"typ":"abweichung"' in zl]) == 1 and
               "schon abgeglichen" in "\n".join(z), "ein Abgleich je Meldung: %s" % z)
        # Refusal after refusal closes the connection too.
        code, z = spieler(a.spieler, server.url, "--spiel", spiel, "--zuschauen",
                          eingabe=skript(arbeit, "fehler.txt", ["roh {kaputt"] * 40))
        pruefe(code == 4 and z[-1] == "netz: getrennt" and
               len([zl for zl in z if "keine Nachricht" in zl]) < 40,
               "eine Verbindung bleibt nach vielen Fehlern offen: %d %s" % (code, z[-3:]))
        # A message too large, and a flood: the connection is closed.
        for name, zeile, grund in (("gross", "gross 100000", None),
                                   ("flut", "flut 5000", "netz: abgelehnt: zu viele Nachrichten")):
            code, z = spieler(a.spieler, server.url, "--spiel", spiel, "--zuschauen",
                              eingabe=skript(arbeit, name + ".txt", [zeile]))
            pruefe(code == 0 and "netz: getrennt" in z and (grund is None or grund in z),
                   "%s: die Verbindung bleibt offen: %d %s" % (name, code, z[-3:]))
        # The seat's player comes back and plays on: the game is as one without the attacks.
        code, z = spieler(a.spieler, server.url, "--spiel", spiel, "--marke", marke,
                          "--ausgabe", os.path.join(arbeit, "mit.sav"),
                          eingabe=skript(arbeit, "weiter.txt", spielzeilen(3, 5)))
        pruefe(code == 0, "das Spiel nach den Angriffen endete mit %d: %s" % (code, z[-5:]))
    finally:
        server.beenden()
    pruefe(lesen(os.path.join(arbeit, "mit.sav")) == lesen(os.path.join(arbeit, "ohne.sav")),
           "die Angriffe haben das Spiel verändert")


FAELLE = {"lockstep": fall_lockstep, "sitze": fall_sitze, "warten": fall_warten, "rueckkehr": fall_rueckkehr, "abwehr": fall_abwehr,
          "vertretung": fall_vertretung}


def main():
    p = argparse.ArgumentParser()
    p.add_argument("fall", choices=sorted(FAELLE))
    p.add_argument("--server", required=True)
    p.add_argument("--spieler", required=True)
    p.add_argument("--arbeit", required=True)
    a = p.parse_args()
    shutil.rmtree(a.arbeit, ignore_errors=True)
    os.makedirs(a.arbeit)
    try:
        FAELLE[a.fall](a, a.arbeit)
    except (Fehler, subprocess.TimeoutExpired) as f:
        print("FEHLER:", f)
        return 1
    print("%s: bestanden" % a.fall)
    return 0


if __name__ == "__main__":
    sys.exit(main())
