#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The game on 64-bit Arm: cross-builds the rules, their tests and sudko-sim with
# g++-aarch64-linux-gnu (static programs, build-arm64/), runs the rules' tests and the golden
# scripts under qemu-aarch64-static, and plays every golden script with the native x86-64
# sudko-sim of build/ as well: each transcript and save file of the two must be the same,
# byte for byte.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/pakete.sh
sudko_pakete_installieren

start=$(date +%s)
jobs=$(nproc)
nativ=$PWD/build
bau=$PWD/build-arm64

# The native build's runner (the preset nativ), configured where there is none yet.
[ -f "$nativ/CMakeCache.txt" ] || cmake --preset nativ >/dev/null
cmake --build "$nativ" -j"$jobs" --target sudko-sim >/dev/null

cmake --preset arm64 -DSUDKO_VERGLEICH_SIM="$nativ/sim/sudko-sim" >/dev/null
# The linker notes that GoogleTest's result streaming (never used here) calls getaddrinfo in a
# static program; every other line of a failed build, and every other warning, is shown.
if ! cmake --build --preset arm64 -j"$jobs" >"$bau/bau.log" 2>&1; then
    cat "$bau/bau.log"
    exit 1
fi
grep -i 'warn' "$bau/bau.log" | grep -v "Using 'getaddrinfo' in statically linked" >&2 || true
# Every compile command of the cross build keeps products from being contracted into fused
# multiply-adds (g++ contracts by default on aarch64).
befehle=$(grep -c '"command"' "$bau/compile_commands.json")
ohne=$(grep '"command"' "$bau/compile_commands.json" | grep -vc -- '-ffp-contract=off' || true)
if [ "$befehle" -eq 0 ] || [ "$ohne" -ne 0 ]; then
    echo "arm64: $ohne von $befehle Übersetzungsbefehlen ohne -ffp-contract=off" >&2
    exit 1
fi
if ! readelf -h "$bau/sim/sudko-sim" | grep -q 'Machine:.*AArch64' ||
    readelf -l "$bau/sim/sudko-sim" | grep -q INTERP; then
    echo "arm64: $bau/sim/sudko-sim ist kein statisches aarch64-Programm" >&2
    exit 1
fi
# The rules' tests and golden scripts (with the file comparison against the native runner)
# and the templates' tests; the resource tests start generator programs and stay native.
ctest --preset arm64 -j"$jobs"
echo "arm64 (qemu) bestanden in $(($(date +%s) - start)) s."
