#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the browser version into build-web/: the page in build-web/web/ and the runner
# build-web/sudko-sim.js. Sourced by web.sh and web-pruefen.sh after the packages are in.
# The npm packages (the page's chart library, the test tools) come exactly as the lock file
# pins them; no browser is ever downloaded.
sudko_web_bauen() {
    # npm comes with some Node installations and is a package of its own with Debian's.
    command -v npm >/dev/null || sudko_pakete_installieren npm
    export PUPPETEER_SKIP_DOWNLOAD=1
    if [ ! -f node_modules/.package-lock.json ] ||
        [ package-lock.json -nt node_modules/.package-lock.json ]; then
        npm ci --no-audit --no-fund
    fi
    local jobs
    jobs=$(nproc)
    [ "$jobs" -gt 4 ] && jobs=4
    local vergleich=()
    # The golden scripts compare their files with the native runner's when it is built.
    if [ -x build/sim/sudko-sim ]; then
        vergleich=(-DSUDKO_VERGLEICH_SIM="$PWD/build/sim/sudko-sim")
        echo "Golden-Skripte: Dateien werden mit build/sim/sudko-sim verglichen"
    fi
    emcmake cmake -S . -B build-web "${vergleich[@]}" >/dev/null
    cmake --build build-web -j"$jobs"
}
