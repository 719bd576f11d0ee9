#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds and runs every test, each step with its time: the presets
# nativ (optimised, with the desktop program, every test) and debug (no optimisation: the
# rules and the golden scripts again, so that a compiler that changes results when it
# optimises is caught), then the further checks of scripts/weitere-pruefungen.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/pakete.sh
source scripts/schritt.sh
schritt "Pakete" sudko_pakete_installieren

jobs=$(nproc)
bauen() {
    cmake --preset "$1" >/dev/null
    cmake --build --preset "$1" -j"$jobs"
}
for preset in nativ debug; do
    schritt "$preset: konfigurieren und bauen" bauen "$preset"
    schritt "$preset: Tests" ctest --preset "$preset" -j"$jobs"
done

# Run, never skipped: a missing run bit fails here.
schritt "Weitere Prüfungen" scripts/weitere-pruefungen.sh
echo "Alle Tests bestanden in $(($(date +%s) - SUDKO_START)) s."
