#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The browser version's tests: builds it, plays the golden scripts with the WebAssembly
# runner under Node (output and every file byte for byte as the native runner's, when
# build/ has one), then the page in headless Chromium and in headless Firefox ESR, side by
# side.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$(date +%s)
source scripts/pakete.sh
sudko_pakete_installieren
source scripts/web-bauen.sh
sudko_web_bauen
ctest --preset web

# Both browsers at once, each with its own output; the slower one sets the time.
protokoll=$(mktemp -d)
node --test tests/web/ >"$protokoll/chromium.txt" 2>&1 &
chromium=$!
SUDKO_BROWSER=firefox node --test tests/web/ >"$protokoll/firefox.txt" 2>&1 &
firefox=$!
fehler=0
wait "$chromium" || fehler=1
wait "$firefox" || fehler=1
for b in chromium firefox; do
    echo "== Browserprüfungen in $b"
    cat "$protokoll/$b.txt"
done
rm -rf "$protokoll"
[ "$fehler" -eq 0 ] || { echo "Browserprüfungen fehlgeschlagen" >&2; exit 1; }
echo "Browserprüfungen bestanden in $(($(date +%s) - start)) s."
