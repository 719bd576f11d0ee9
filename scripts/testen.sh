#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds and runs every test: the optimised build with all tests,
# then the rules and the golden scripts again from two builds with the software money type,
# one without optimisation, so that a compiler that changes results at -O2 is caught.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/pakete.sh
sudko_pakete_installieren

jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUDKO_TESTS=ON -DSUDKO_UI=ON >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

# The rules and the golden scripts with money in software, once without optimisation and once
# optimised: the transcripts and files of the hardware type, and no compiler that changes
# results at -O2 (the optimised hardware build above holds the same golden files).
cmake -S . -B build-O0 -DCMAKE_BUILD_TYPE=Debug -DSUDKO_TESTS=ON -DSUDKO_UI=OFF >/dev/null
cmake --build build-O0 -j"$jobs"
(cd build-O0 && ctest --output-on-failure -j"$jobs" -L regeln)
cmake -S . -B build-soft -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUDKO_TESTS=ON -DSUDKO_UI=OFF >/dev/null
cmake --build build-soft -j"$jobs"
(cd build-soft && ctest --output-on-failure -j"$jobs" -L regeln)

if [ -x scripts/weitere-pruefungen.sh ]; then
    scripts/weitere-pruefungen.sh
fi
echo "Alle Tests bestanden."
