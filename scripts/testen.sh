#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the optimised build with all tests,
# then the rules and the golden scripts again from a build without optimisation, so that a
# compiler that changes results at -O2 is caught.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/pakete.sh
sudko_pakete_installieren

jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUDKO_TESTS=ON -DSUDKO_UI=ON >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

cmake -S . -B build-O0 -DCMAKE_BUILD_TYPE=Debug -DSUDKO_TESTS=ON -DSUDKO_UI=OFF >/dev/null
cmake --build build-O0 -j"$jobs"
(cd build-O0 && ctest --output-on-failure -j"$jobs" -L regeln)

if [ -x scripts/weitere-pruefungen.sh ]; then
    scripts/weitere-pruefungen.sh
fi
echo "Alle Tests bestanden."
