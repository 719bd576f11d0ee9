#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the browser version into build-web/: the page in build-web/web/ and the runner
# build-web/sudko-sim.js. Sourced by web.sh and web-pruefen.sh after the packages are in.
sudko_web_bauen() {
    local jobs
    jobs=$(nproc)
    [ "$jobs" -gt 4 ] && jobs=4
    local vergleich=()
    # The golden scripts compare their files with the native runner's when it is built.
    [ -x build/sim/sudko-sim ] && vergleich=(-DSUDKO_VERGLEICH_SIM="$PWD/build/sim/sudko-sim")
    emcmake cmake -S . -B build-web "${vergleich[@]}" >/dev/null
    cmake --build build-web -j"$jobs"
}
