#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The browser version's tests: builds it, plays the golden scripts with the WebAssembly
# runner under Node (output and every file byte for byte as the native runner's, when
# build/ has one), then the page in headless Chromium and in headless Firefox ESR, side by
# side. Run as root, the runner's file tests (tests/web/dateien.test.js) run beside them once
# more as the user nobody: a save's clean-up must know the files of a user who is not root.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$(date +%s)
source scripts/pakete.sh
sudko_pakete_installieren
source scripts/web-bauen.sh
sudko_web_bauen
ctest --preset web

# Chromium is started once first: where its sandbox cannot run, that is said here once, not
# by every test that needs the browser.
if ! node -e "require('./tests/web/browser.js').browser().then((b) => b.schliessen())"; then
    echo "Chromium startet nicht: Browserprüfungen nicht ausgeführt" >&2
    exit 1
fi

# Both browsers at once, each with its own output; the slower one sets the time.
protokoll=$(mktemp -d)
node --test tests/web/ >"$protokoll/chromium.txt" 2>&1 &
chromium=$!
SUDKO_BROWSER=firefox node --test tests/web/ >"$protokoll/firefox.txt" 2>&1 &
firefox=$!
laeufe=(chromium firefox)
fehler=0
if [ "$(id -u)" -eq 0 ]; then
    # A copy of what the tests read, since the tree may lie where nobody cannot look.
    kopie=$(mktemp -d)
    mkdir -p "$kopie/tests/web" "$kopie/build-web" "$kopie/po"
    cp tests/web/dateien.test.js tests/web/hilfen.js "$kopie/tests/web/"
    cp po/LINGUAS "$kopie/po/"
    cp build-web/sudko-sim.js "$kopie/build-web/"
    mkdir "$kopie/tmp"
    chmod -R a+rX "$kopie"
    chown nobody "$kopie/tmp"
    (cd "$kopie" && TMPDIR="$kopie/tmp" runuser -u nobody -- node --test tests/web/dateien.test.js) \
        >"$protokoll/nobody.txt" 2>&1 &
    nobody=$!
    wait "$nobody" || fehler=1
    rm -rf "$kopie"
    laeufe+=(nobody)
fi
wait "$chromium" || fehler=1
wait "$firefox" || fehler=1
for b in "${laeufe[@]}"; do
    if [ "$b" = nobody ]; then
        echo "== Dateiprüfungen des Runners als nobody"
    else
        echo "== Browserprüfungen in $b"
    fi
    cat "$protokoll/$b.txt"
done
rm -rf "$protokoll"
[ "$fehler" -eq 0 ] || { echo "Browserprüfungen fehlgeschlagen" >&2; exit 1; }
echo "Browserprüfungen bestanden in $(($(date +%s) - start)) s."
