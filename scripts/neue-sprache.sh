#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A language is data: copies the tracked files into a temporary folder, adds there the
# language eo, made from po/en.po with every "e" of the English texts an "é", as a translator
# adds one (po/eo.po and a line in po/LINGUAS, nothing else), and builds in the copy only
# what the check needs: sudko-sim plays every golden script in eo with German's numbers and
# files and says the new texts, the desktop program (offscreen) shows them in every window,
# each with room in its control (ui.sprache_test.eo), and the page in Chromium with
# ?sprache=eo says them on its buttons, in its menu bar and on its end page
# (tests/web/neue_sprache.js). Last, no file of the copy but the two has changed.
#
# The copy compiles only what it would compile otherwise than this tree did: its trees (the
# presets nativ and web) take over the objects of this tree's build/ and build-web/ that
# have the same flags and for which every file the compiler read has the same bytes in the
# copy (scripts/objekte-uebernehmen.py). So it compiles the string table, whose generated
# catalogs differ, and what reads files generated while it builds (Qt's moc and resources),
# and links, writes the page's static files and its service worker as a build from nothing
# would. This tree's two trees are brought up to date for those targets first (nothing to do
# after scripts/testen.sh has built them); a tree that is not there leaves the copy to
# compile everything. SUDKO_JOBS sets the build's jobs (default: the cores, at most 4).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${SUDKO_JOBS:-$(nproc)}
[ "$jobs" -gt 4 ] && jobs=4
quelle=$PWD
source scripts/pakete.sh
sudko_pakete_installieren
nativ_ziele=(sudko-sim sprache_test)
if [ -f build/CMakeCache.txt ]; then
    cmake --build build -j"$jobs" --target "${nativ_ziele[@]}" >/dev/null
fi
source scripts/web-bauen.sh
sudko_web_bauen >/dev/null
kopie=$(mktemp -d)
trap 'rm -rf "$kopie"' EXIT
# The times stay, so that the copy's configure step finds its npm packages as current as
# this tree's: hard links where the file system allows (nothing writes to them), else copies.
git ls-files -z | xargs -0 cp -P --parents --preserve=timestamps -t "$kopie"
cp -al node_modules "$kopie/" 2>/dev/null || { rm -rf "$kopie/node_modules"; cp -a node_modules "$kopie/"; }
cd "$kopie"

# A tree of the copy configured as this tree's, with the objects that are the same.
konfigurieren() {
    cmake --preset "$1" >/dev/null
    if [ -f "$quelle/$2/CMakeCache.txt" ]; then
        python3 "$quelle/scripts/objekte-uebernehmen.py" "$quelle" "$quelle/$2" "$kopie" "$kopie/$2"
    fi
}

# The new catalog: the English texts with "é" for "e", outside the header and the
# conversions (none of them holds an "e").
grep -qx 'eo' po/LINGUAS && { echo "po/LINGUAS names eo already" >&2; exit 1; }
awk '
    # The header is the first entry of the catalog; a long text begins with msgid "" too.
    /^msgid / { kopf = (++eintrag == 1) }
    /^msgstr/ { text = 1 }
    /^(msgid|msgctxt|#)/ { text = 0 }
    /^$/ { text = 0 }
    text && !kopf { gsub(/e/, "é") }
    kopf { sub(/^"Language: [^"]*\\n"$/, "\"Language: eo\\n\"") }
    { print }
' po/en.po >po/eo.po
grep -q '^"Language: eo\\n"$' po/eo.po
echo eo >>po/LINGUAS
dateien() {
    find . \( -path ./build -o -path ./build-web -o -path ./node_modules \) -prune -o -type f -print0 |
        sort -z | xargs -0 sha256sum
}
vorher=$(dateien)

konfigurieren nativ build
cmake --build build -j"$jobs" --target "${nativ_ziele[@]}"
ctest --test-dir build -j"$jobs" --output-on-failure --no-tests=error -R '^(golden\.[a-z_]+\.eo|ui\.sprache_test\.eo)$'
# The runner says the new language's texts, not the English ones.
ausgabe=build/tests/golden/befehle.eo/ausgabe.txt
grep -qF 'Warnung[]: You do not havé énough monéy in this city' "$ausgabe"
if grep -qF 'You do not have enough money' "$ausgabe"; then
    echo "$ausgabe says the English text" >&2
    exit 1
fi

konfigurieren web build-web
cmake --build build-web -j"$jobs" --target sudko-dienst
SUDKO_NEUE_SPRACHE=eo node --test tests/web/neue_sprache.js

nachher=$(dateien)
if [ "$vorher" != "$nachher" ]; then
    diff <(echo "$vorher") <(echo "$nachher") >&2 || true
    echo "The build changed files of the source tree" >&2
    exit 1
fi
echo "Neue Sprache eo: Runner, Desktop und Seite sprechen sie, kein anderer Quelltext geändert."
