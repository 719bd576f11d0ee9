#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what playing needs (compiler, CMake, Qt and its fonts) when it is missing, builds
# the desktop program and the runner and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/pakete.sh
sudko_pakete_zum_spielen

# The tree build/ is the one the test command builds too: a tree it has set up keeps its
# tests; a new one is set up without them, which need packages playing does not.
[ -f build/CMakeCache.txt ] || cmake --preset spielen >/dev/null
cmake --build build -j"$(nproc)" --target sudko sudko-sim

if [ -x build/ui/sudko ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
    exec build/ui/sudko "$@"
fi
# Without a display: the demo game with the headless runner, every window it opens as one
# line, and at the end the company values as the "Firmenwerte" window lists them.
echo "Kein Bildschirm gefunden, daher spielt sudko-sim eine kurze Partie vor: Hans Meier" \
    "übernimmt eine Brauerei, spielt zwölf Monate gegen neun Computerfirmen, sieht sich in" \
    "Seewehr die Verkaufszahlen an, und zuletzt stehen die Firmenwerte da."
echo
ausgabe=$(build/sim/sudko-sim --seed 1 scripts/demo.script)
printf '%s\n' "$ausgabe"
# The window's list is sorted by name without regard to case; the runner gives the lines
# in company order, separated by "; ".
werte=$(sed -n 's/^Dialog 8 "Firmenwerte": \[\(.*\)\] -> OK$/\1/p' <<<"$ausgabe" | tail -1)
echo
echo "Firmenwerte nach zwölf Monaten:"
echo " Firma            Absatz/Angebot Anteil  Firmenwert"
sed 's/; /\n/g' <<<"$werte" | LC_ALL=C sort -f
