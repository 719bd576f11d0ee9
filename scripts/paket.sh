#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package in build-deb/ (or in $SUDKO_PAKET_BAU), installs it with apt and
# checks the package with lintian (any error or warning fails) and the installed system: the
# runner plays the golden scripts, the desktop program starts, and the desktop entry,
# metainfo, icons, save-file type and manual pages lie where a Linux desktop looks for them
# and pass their validators. The package stays installed; `apt-get remove sudko` takes it
# away again.
set -euo pipefail
cd "$(dirname "$0")/.."
quelle=$(pwd)
source scripts/pakete.sh
# gio (libglib2.0-bin) asks the type database as a GNOME file manager does.
sudko_pakete_installieren "${SUDKO_PAKETE_PAKET[@]}"

bau=${SUDKO_PAKET_BAU:-build-deb}
als_root=()
[ "$(id -u)" -ne 0 ] && als_root=(sudo)

# Debian's hardening flags (fortified functions, stack protector, read-only relocations bound
# at start); none of them touches the arithmetic, and the golden scripts below check that.
flaggen() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
cmake -S . -B "$bau" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_CXX_FLAGS="$(flaggen CPPFLAGS) $(flaggen CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(flaggen LDFLAGS)" \
    -DSUDKO_UI=ON -DSUDKO_TESTS=OFF -DSUDKO_BENCH=OFF -DSUDKO_SANITIZE=OFF >/dev/null
cmake --build "$bau" -j"$(nproc)"
rm -f "$bau"/sudko_*.deb
(cd "$bau" && cpack -G DEB >/dev/null)
debs=("$bau"/sudko_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "Kein Paket in $bau gebaut" >&2
    exit 1
fi
deb=$(realpath "${debs[0]}")
echo "Paket: $deb"
dpkg-deb --field "$deb" Package Version Depends

# lintian as Debian's archive checks a package; errors and warnings fail, the notes are shown.
echo "lintian:"
rc=0
befund=$(lintian --display-info --fail-on error,warning "$deb" 2>&1) || rc=$?
grep -v '^running with root privileges' <<<"$befund" | sed 's/^/  /' || true
if [ $rc -ne 0 ]; then
    echo "lintian meldet Fehler oder Warnungen für $(basename "$deb")" >&2
    exit 1
fi
echo "  ok: keine Fehler und Warnungen"

# --reinstall: a package of the same version from an earlier run is replaced as well.
DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y --reinstall "$deb"

fehler=0
gut() { echo "  ok: $*"; }
schlecht() { echo "  FEHLER: $*" >&2; fehler=1; }

# A slim image may tell dpkg to leave out manual pages and documentation; such a file is in
# the package but cannot be on the disk.
ausgeschlossen() {
    local pfad=$1 aus=1 art muster
    # The patterns are dpkg's globs, matched as such (last match wins).
    # shellcheck disable=SC2053
    while read -r art muster; do
        case $art in
            path-exclude) [[ $pfad == $muster ]] && aus=0 ;;
            path-include) [[ $pfad == $muster ]] && aus=1 ;;
        esac
    done < <(cat /etc/dpkg/dpkg.cfg.d/* 2>/dev/null | sed -n 's/^\(path-[a-z]*\)[= ]\s*/\1 /p')
    return $aus
}

inhalt=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./|/|')
datei() {
    local pfad=$1
    if [ -f "$pfad" ]; then
        gut "$pfad"
        return 0
    fi
    if grep -qxF "$pfad" <<<"$inhalt" && ausgeschlossen "$pfad"; then
        echo "  (im Paket, aber von der dpkg-Konfiguration ausgelassen: $pfad)"
        return 1
    fi
    schlecht "$pfad fehlt"
    return 1
}

echo "Programme:"
for p in /usr/games/sudko /usr/games/sudko-sim; do
    if datei "$p" && [ ! -x "$p" ]; then schlecht "$p ist nicht ausführbar"; fi
done
# Debian's search path for users has /usr/games; a root shell's may not.
[ "$(PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games command -v sudko-sim)" = \
    /usr/games/sudko-sim ] || schlecht "sudko-sim liegt nicht im Suchpfad der Benutzer"

# The installed runner plays every golden script exactly as the build's tests expect.
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
for skript in "$quelle"/tests/golden/*.script; do
    name=$(basename "$skript" .script)
    if cmake -DSIM=/usr/games/sudko-sim -DSKRIPT="$skript" \
        -DERWARTET="$quelle/tests/golden/$name.expected" \
        -DGLEICH="$quelle/tests/golden/$name.gleich" \
        -DARBEIT="$arbeit/$name" -P "$quelle/tests/golden/golden.cmake"; then
        gut "sudko-sim spielt $name.script wie erwartet"
    else
        schlecht "sudko-sim spielt $name.script anders als erwartet"
    fi
done
if demo=$(/usr/games/sudko-sim --seed 1 scripts/demo.script) && grep -q '^Titel: SUDKO! - Hans Meier in ' <<<"$demo"; then
    gut "sudko-sim spielt das Demo-Skript ($(wc -l <<<"$demo") Zeilen)"
else
    schlecht "sudko-sim spielt das Demo-Skript nicht"
fi

# The desktop program finds its libraries and runs its event loop until it is stopped.
if fehlend=$(ldd /usr/games/sudko | grep 'not found'); then
    schlecht "sudko findet Bibliotheken nicht: $fehlend"
fi
if command -v xvfb-run >/dev/null; then
    start=(xvfb-run -a timeout 5 /usr/games/sudko)
else
    start=(env QT_QPA_PLATFORM=offscreen timeout 5 /usr/games/sudko)
fi
rc=0
"${start[@]}" >"$arbeit/sudko.log" 2>&1 || rc=$?
if [ $rc -eq 124 ]; then
    gut "sudko startet (${start[0]}) und läuft, bis es beendet wird"
else
    schlecht "sudko endet beim Start mit $rc: $(head -5 "$arbeit/sudko.log")"
fi

echo "Desktop-Eintrag und Metainfo:"
desktop=/usr/share/applications/de.sudko.Sudko.desktop
metainfo=/usr/share/metainfo/de.sudko.Sudko.metainfo.xml
if datei "$desktop"; then
    if meldung=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$meldung" ]; then
        gut "desktop-file-validate"
    else
        schlecht "desktop-file-validate: $meldung"
    fi
    grep -qx 'Exec=/usr/games/sudko %f' "$desktop" || schlecht "Exec=/usr/games/sudko %f fehlt"
    grep -qx 'MimeType=application/x-sudko-spielstand;' "$desktop" || schlecht "MimeType fehlt"
fi
if datei "$metainfo"; then
    if appstreamcli validate --no-net "$metainfo"; then
        gut "appstreamcli validate"
    else
        schlecht "appstreamcli validate"
    fi
    # The same on the package's files alone, so that the launchable desktop entry is found.
    baum="$arbeit/baum"
    mkdir -p "$baum"
    dpkg -L sudko | while read -r f; do if [ -f "$f" ]; then cp --parents "$f" "$baum"; fi; done
    if appstreamcli validate-tree --no-net "$baum" >/dev/null; then
        gut "appstreamcli validate-tree"
    else
        appstreamcli validate-tree --no-net "$baum" || true
        schlecht "appstreamcli validate-tree"
    fi
fi

echo "Symbole:"
for n in 32 48 64 128 256; do
    bild=/usr/share/icons/hicolor/${n}x${n}/apps/sudko.png
    datei "$bild" || continue
    # PNG: the width and height are the big-endian words at bytes 16 and 20.
    read -r b h < <(od -An -tu1 -j16 -N8 "$bild" |
        awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    if [ "$b" != "$n" ] || [ "$h" != "$n" ]; then schlecht "$bild ist ${b}x${h} Pixel groß"; fi
done

echo "Dateityp Bier-Daten:"
if datei /usr/share/mime/packages/sudko.xml; then
    # shared-mime-info's trigger has rebuilt the database; desktop-file-utils' trigger the
    # table of programs per type.
    # A glob without the flag "cs" matches regardless of case, so *.SKO as well.
    if grep -qE '^[0-9]+:application/x-sudko-spielstand:\*\.sko$' /usr/share/mime/globs2; then
        gut "*.sko und *.SKO sind application/x-sudko-spielstand (/usr/share/mime/globs2)"
    else
        schlecht "*.sko fehlt in /usr/share/mime/globs2"
    fi
    if grep -qxF 'application/x-sudko-spielstand:sudko' /usr/share/mime/icons; then
        gut "Symbol des Typs: sudko (/usr/share/mime/icons)"
    else
        schlecht "das Symbol des Typs fehlt in /usr/share/mime/icons"
    fi
    if grep -qF 'application/x-sudko-spielstand=de.sudko.Sudko.desktop' \
        /usr/share/applications/mimeinfo.cache; then
        gut "öffnen mit de.sudko.Sudko.desktop (/usr/share/applications/mimeinfo.cache)"
    else
        schlecht "der Typ fehlt in /usr/share/applications/mimeinfo.cache"
    fi
fi
# A real save file, written by the installed runner, as a file manager sees it.
(cd "$arbeit" && printf 'neu Hans Meier\nspeichernals probe\n' | /usr/games/sudko-sim --seed 1 >/dev/null)
cp "$arbeit/probe.SKO" "$arbeit/klein.sko"
if command -v gio >/dev/null; then
    for probe in probe.SKO klein.sko; do
        typ=$(gio info -a standard::content-type "$arbeit/$probe" | sed -n 's/^ *standard::content-type: //p')
        symbol=$(gio info -a standard::icon "$arbeit/$probe" | sed -n 's/^ *standard::icon: \([^,]*\).*/\1/p')
        if [ "$typ" = application/x-sudko-spielstand ] && [ "$symbol" = sudko ]; then
            gut "gio: $probe ist $typ mit dem Symbol $symbol"
        else
            schlecht "gio: $probe ist \"$typ\" mit dem Symbol \"$symbol\""
        fi
    done
    standard=$(LC_ALL=C gio mime application/x-sudko-spielstand | sed -n 1p)
    if [[ $standard == Default\ application*:\ de.sudko.Sudko.desktop ]]; then
        gut "gio: Bier-Daten öffnet de.sudko.Sudko.desktop"
    else
        schlecht "gio: $standard"
    fi
fi
if command -v xdg-mime >/dev/null; then
    echo "  (xdg-mime: $(xdg-mime query filetype "$arbeit/probe.SKO" 2>&1)," \
        "$(xdg-mime query default application/x-sudko-spielstand 2>&1))"
fi

echo "Urheberrecht und Änderungen:"
if datei /usr/share/doc/sudko/copyright; then
    head -1 /usr/share/doc/sudko/copyright | grep -qx \
        'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
        schlecht "/usr/share/doc/sudko/copyright ist nicht im maschinenlesbaren Format"
fi
if datei /usr/share/doc/sudko/changelog.gz; then
    zcat /usr/share/doc/sudko/changelog.gz >"$arbeit/changelog"
    version=$(dpkg-parsechangelog -l "$arbeit/changelog" -S Version)
    if [ "$version" = "$(dpkg-deb --field "$deb" Version)" ]; then
        gut "changelog.gz nennt die Version $version des Pakets"
    else
        schlecht "changelog.gz nennt $version, das Paket $(dpkg-deb --field "$deb" Version)"
    fi
fi

echo "Handbuch und Handbuchseiten:"
# The German manual and that of every language of po/LINGUAS that has one of its own.
handbuecher=handbuch.html
for c in $(sed 's/#.*//' po/LINGUAS); do
    [ -f "resources/handbuch.$c.html" ] && handbuecher="$handbuecher handbuch.$c.html"
    # The desktop entry and the metainfo speak every language of the list.
    if [ -f "$desktop" ] && [ "$c" != en ]; then
        grep -q "^Comment\[$c\]=" "$desktop" || schlecht "$desktop: kein Comment[$c]"
    fi
    if [ -f "$metainfo" ]; then
        grep -q "<lang>$c</lang>" "$metainfo" || schlecht "$metainfo: kein <lang>$c</lang>"
    fi
done
for h in $handbuecher; do
    handbuch=/usr/share/doc/sudko/$h
    if datei "$handbuch"; then
        cmp -s "$handbuch" "resources/$h" || schlecht "$handbuch ist nicht resources/$h"
    fi
done
# English is the untranslated page, German its translation under man/de.
for sprache in en de; do
    ordner=/usr/share/man/man6
    [ "$sprache" = de ] && ordner=/usr/share/man/de/man6
    for seite in sudko sudko-sim; do
        pfad=$ordner/$seite.6.gz
        datei "$pfad" || continue
        gzip -t "$pfad" || schlecht "$pfad ist kein gzip"
        if command -v man >/dev/null; then
            gefunden=$(LANGUAGE= LC_ALL=C.UTF-8 LC_MESSAGES= LANG= man -w 6 "$seite")
            [ "$sprache" = de ] && gefunden=$(LANGUAGE= LC_ALL=de_DE.UTF-8 man -L de -w 6 "$seite")
            [ "$gefunden" = "$pfad" ] || schlecht "man findet $seite(6) ($sprache) nicht: $gefunden"
            warnungen=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$pfad" 2>&1 >/dev/null)
            if [ -z "$warnungen" ]; then
                gut "man findet $seite(6) ($sprache) und setzt die Seite ohne Warnung"
            else
                schlecht "man $seite ($sprache): $warnungen"
            fi
        fi
    done
done

echo "Installierte Dateien:"
dpkg -L sudko | while read -r f; do if [ -f "$f" ]; then echo "  $f"; fi; done
if [ $fehler -ne 0 ]; then
    echo "Paketprüfung fehlgeschlagen." >&2
    exit 1
fi
echo "Paket $(basename "$deb") installiert und geprüft."
