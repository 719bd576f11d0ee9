#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the browser version into build-web/ (the preset web): the page in build-web/web/ and
# the runner build-web/sudko-sim.js. Sourced by web.sh and web-pruefen.sh after the packages
# are in. The configure step installs the npm packages (the page's chart library, the test
# tools) exactly as the lock file pins them; no browser is ever downloaded.
sudko_web_bauen() {
    local jobs
    jobs=$(nproc)
    [ "$jobs" -gt 4 ] && jobs=4
    local vergleich=()
    # The golden scripts compare their files with the native runner's when it is built.
    if [ -x build/sim/sudko-sim ]; then
        vergleich=(-DSUDKO_VERGLEICH_SIM="$PWD/build/sim/sudko-sim")
        echo "Golden-Skripte: Dateien werden mit build/sim/sudko-sim verglichen"
    else
        echo "Golden-Skripte: ohne Vergleich der Dateien (build/sim/sudko-sim ist nicht gebaut)"
    fi
    cmake --preset web "${vergleich[@]}" >/dev/null
    cmake --build --preset web -j"$jobs"
}
