# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktop program under a virtual X server and a D-Bus session with the accessibility
bus, read and acted on as a screen reader would.

A test script calls beginne(FRIST) first: it runs the script again inside a session of its
own, starts the program named by its only argument and gives back the program's process.
Every control is found by its role and name, every action is sent through the bridge, and
every wait is for a condition, with one deadline for the whole script. Exit code 77
(skipped) only when SUDKO_OHNE_ZUGANG=1 asks for it.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

WERKZEUGE = {
    "xvfb-run": "xvfb",
    "xauth": "xauth",
    "dbus-run-session": "dbus-daemon",
    "dbus-launch": "dbus-x11",
}

# Events the bridge sends: names that change (the title line), selections on the map and
# the focus.
gesehen = []
programm = None
ende = None
frist = None
bus = None
pyatspi = None
GLib = None
zustandsordner = None  # the program's state folder, removed with this process
einstellungsordner = None  # and its settings folder


def abbruch(text):
    if gesehen:
        print("zuletzt gemeldet: " + repr(gesehen[-8:]), file=sys.stderr)
    print("FEHLER: " + text, file=sys.stderr)
    sys.exit(1)


def in_sitzung_starten():
    """Runs the calling script again inside Xvfb and a D-Bus session of its own."""
    for werkzeug, paket in WERKZEUGE.items():
        if not shutil.which(werkzeug):
            abbruch(f"{werkzeug} fehlt (Debian-Paket {paket})")
    if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        abbruch("der Barrierefreiheits-Bus fehlt (Debian-Paket at-spi2-core)")
    umgebung = dict(os.environ, SUDKO_ZUGANG_SITZUNG="1")
    umgebung.pop("DBUS_SESSION_BUS_ADDRESS", None)
    umgebung.pop("AT_SPI_BUS_ADDRESS", None)
    befehl = ["xvfb-run", "-a", "-s", "-screen 0 1024x768x24", "dbus-run-session", "--",
              sys.executable, os.path.abspath(sys.argv[0])] + sys.argv[1:]
    sys.exit(subprocess.call(befehl, env=umgebung))


def ereignis(e):
    try:
        gesehen.append((e.type, e.source.getRoleName(), e.source.name, e.detail1))
    except GLib.Error:
        pass


def beginne(sekunden):
    """Starts the program in a session of its own; the deadline is `sekunden` from now."""
    global programm, ende, frist, bus, pyatspi, GLib, zustandsordner, einstellungsordner
    if os.environ.get("SUDKO_OHNE_ZUGANG") == "1":
        print("übersprungen: SUDKO_OHNE_ZUGANG=1")
        sys.exit(77)
    if len(sys.argv) != 2:
        abbruch(f"Aufruf: {os.path.basename(sys.argv[0])} PROGRAMM")
    if os.environ.get("SUDKO_ZUGANG_SITZUNG") != "1":
        in_sitzung_starten()
    try:
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Gio, GLib as glib
        import pyatspi as atspi
    except (ImportError, ValueError) as fehler:
        abbruch(f"{fehler} (Debian-Pakete python3-pyatspi und gir1.2-atspi-2.0 für {sys.executable})")
    pyatspi, GLib = atspi, glib
    frist = sekunden
    ende = time.monotonic() + sekunden
    pyatspi.Registry.registerEventListener(
        ereignis, "object:property-change:accessible-name", "object:state-changed:selected",
        "object:state-changed:focused")
    # The program keeps its game in a state folder of its own, which starts empty: no
    # question about a kept game, and nothing left in the user's.
    # So are its settings: the month's report is shown, as it is without a choice; the
    # first-game guide has been seen, so that its window stands among no test's windows.
    zustandsordner = tempfile.TemporaryDirectory(prefix="sudko-zustand-")
    einstellungsordner = tempfile.TemporaryDirectory(prefix="sudko-einstellungen-")
    os.mkdir(os.path.join(einstellungsordner.name, "sudko"))
    with open(os.path.join(einstellungsordner.name, "sudko", "sudko.conf"), "w") as datei:
        datei.write("[einfuehrung]\nstand=fertig\n")
    programm = subprocess.Popen(
        [sys.argv[1]], env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                                QT_QPA_PLATFORM="xcb", LANG="de_DE.UTF-8",
                                XDG_STATE_HOME=zustandsordner.name,
                                XDG_CONFIG_HOME=einstellungsordner.name))
    # The program answers an action on a menu item only once the modal window the item
    # opens has closed, so every action is sent without waiting for its answer.
    sitzung = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    adresse = sitzung.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, GLib.VariantType("(s)"), 0, -1, None).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        adresse, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    return programm


def beenden():
    """Ends the program if it still runs."""
    if programm is not None and programm.poll() is None:
        programm.kill()
        programm.wait()


def ereignisse_abholen():
    kontext = GLib.MainContext.default()
    while kontext.iteration(False):
        pass


def warte(bedingung, was):
    """The first true value of bedingung(), asked until the deadline."""
    while True:
        ereignisse_abholen()
        try:
            wert = bedingung()
        except GLib.Error:
            wert = None  # an object went away while it was read
        if wert:
            return wert
        if time.monotonic() > ende:
            abbruch(f"nach {frist:.0f} s nicht eingetreten: {was}")
        time.sleep(0.02)


def pruefe(bedingung, text):
    if not bedingung:
        abbruch(text)


def anwendung():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        a = desktop.getChildAtIndex(i)
        if a is not None and a.get_process_id() == programm.pid:
            return a
    return None


def senden(objekt, schnittstelle, methode, argumente):
    """Calls a method of the bridge without waiting for its answer."""
    from gi.repository import Gio
    m = Gio.DBusMessage.new_method_call(objekt.app.bus_name, objekt.path,
                                        "org.a11y.atspi." + schnittstelle, methode)
    m.set_body(argumente)
    m.set_flags(Gio.DBusMessageFlags.NO_REPLY_EXPECTED)
    bus.send_message(m, Gio.DBusSendMessageFlags.NONE)
    bus.flush_sync(None)


def aktion(objekt, name):
    """Runs the action with this name (or localized name) of the object."""
    a = objekt.queryAction()
    for i in range(a.nActions):
        if name in (a.getName(i), a.getDescription(i)):
            senden(objekt, "Action", "DoAction", GLib.Variant("(i)", (i,)))
            return
    abbruch(f"{objekt.getRoleName()} '{objekt.name}' hat keine Aktion {name}")


def alle(wurzel, rolle=None, name=None):
    """Every object below wurzel with this role and name (None: any)."""
    gefunden = []

    def gehe(o):
        if o is None:
            return
        if (rolle is None or o.getRoleName() == rolle) and (name is None or o.name == name):
            gefunden.append(o)
        for i in range(o.childCount):
            gehe(o.getChildAtIndex(i))
    gehe(wurzel)
    return gefunden


def eines(wurzel, rolle, name=None):
    treffer = alle(wurzel, rolle, name)
    return treffer[0] if treffer else None


def fenster(rolle, name=None):
    """The open window of the program with this role (and name)."""
    a = anwendung()
    if a is None:
        return None
    for i in range(a.childCount):
        w = a.getChildAtIndex(i)
        if w is not None and w.getRoleName() == rolle and (name is None or w.name == name) \
                and w.getState().contains(pyatspi.STATE_SHOWING):
            return w
    return None


def fenster_alle(rolle, name=None):
    """Every open window of the program with this role (and name)."""
    a = anwendung()
    if a is None:
        return []
    return [w for w in (a.getChildAtIndex(i) for i in range(a.childCount))
            if w is not None and w.getRoleName() == rolle and (name is None or w.name == name)
            and w.getState().contains(pyatspi.STATE_SHOWING)]


def zustand(objekt, z):
    return objekt.getState().contains(z)


def text(objekt):
    try:
        t = objekt.queryText()
        return t.getText(0, -1)
    except NotImplementedError:
        return ""


def alle_benannt(wurzel):
    """Every control a player can act on has a role and a name."""
    for rolle in ("push button", "menu item", "list", "check box", "combo box", "menu bar"):
        for o in alle(wurzel, rolle):
            pruefe(o.name.strip(), f"ein Objekt der Rolle {rolle} in '{wurzel.name}' hat keinen Namen")
    for o in alle(wurzel, "text"):
        if zustand(o, pyatspi.STATE_EDITABLE):
            pruefe(o.name.strip(), f"ein Eingabefeld in '{wurzel.name}' hat keinen Namen")


def meldung_bestaetigen(titel=None):
    """The open message box: its text, read from its label, after pressing its OK button."""
    box = warte(lambda: fenster("alert", titel), f"Meldung {titel or ''}")
    zeilen = [o.name for o in alle(box, "label") if o.name]
    aktion(eines(box, "push button", "OK"), "Press")
    warte(lambda: fenster("alert", titel) is None, "die Meldung schließt")
    return "\n".join(zeilen)


def titel():
    f = fenster("frame")
    return f.name if f else ""
