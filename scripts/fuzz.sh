#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs each libFuzzer target (clang, with ASan and UBSan) for SECONDS seconds (default 60):
# the save-file reader and the script reader of sudko-sim. The seed corpus is
# tests/fuzz/<target>/; what the fuzzer adds goes to a working corpus outside the source
# tree, and a crash is left as crash-* in the build folder's fuzz/ folder and fails the run.
#
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/pakete.sh
sudko_pakete_installieren clang libclang-rt-14-dev

sekunden=${1:-60}
jobs=$(nproc)
bau=$PWD/build-fuzz

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$jobs"

export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
quelle=$PWD/tests/fuzz
ergebnis=0
for ziel in spieldatei skript; do
    arbeit="$bau/fuzz/$ziel"
    mkdir -p "$arbeit/korpus"
    extra=()
    [ -f "$quelle/$ziel.dict" ] && extra+=(-dict="$quelle/$ziel.dict")
    echo "== $ziel: $sekunden s"
    if (cd "$arbeit" && "$bau/tests/fuzz/sudko-fuzz-$ziel" -max_total_time="$sekunden" \
        -timeout=10 -rss_limit_mb=2048 -max_len=16384 -print_final_stats=1 "${extra[@]}" \
        korpus "$quelle/$ziel" >log.txt 2>&1); then
        grep -E "^(Done|stat::number_of_executed_units|stat::peak_rss_mb)" "$arbeit/log.txt" || true
    else
        ergebnis=1
        grep -E -A30 "ERROR|runtime error|Fehler|deadly signal|timeout" "$arbeit/log.txt" | head -60
        echo "$ziel: Befund, Eingabe in $arbeit/crash-* (oder timeout-*, oom-*)" >&2
    fi
done
exit $ergebnis
