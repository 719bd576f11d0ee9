#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmark build and prints every figure next to its target: one round, the
# allocation count of a round, sudko-sim over 100 000 rounds, writing and reading a save
# file, the desktop program's start to its first painted window, and the instruction count
# of a round under callgrind. Timings are medians; nothing here fails a build, a missed
# target is marked VERFEHLT. The round is measured with both money types: the x87 hardware
# type (build-bench/) and the software type (build-bench-soft/), which may cost at most
# twice the hardware's time and instructions and must allocate nothing either; each type's
# round figures are the smallest of three medians, the runs alternating between the types.
#
#   scripts/bench.sh [--schnell]     (--schnell: fewer repetitions)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/pakete.sh
sudko_pakete_installieren libbenchmark-dev valgrind time

jobs=$(nproc)
bau=${SUDKO_BENCH_BAU:-build-bench}
bau=$(realpath -m "$bau")
bau_soft=$(realpath -m "${SUDKO_BENCH_BAU_SOFT:-build-bench-soft}")
wiederholungen=15
[ "${1:-}" = "--schnell" ] && wiederholungen=5

cmake -S . -B "$bau" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUDKO_BENCH=ON -DSUDKO_SANITIZE=OFF \
    -DSUDKO_TESTS=ON -DSUDKO_TALER_SOFTWARE=OFF >/dev/null
cmake -S . -B "$bau_soft" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUDKO_BENCH=ON -DSUDKO_SANITIZE=OFF \
    -DSUDKO_TESTS=ON -DSUDKO_UI=OFF -DSUDKO_TALER_SOFTWARE=ON >/dev/null
ziele=(sudko-bench sudko-runden sudko-sim allokation_test)
grep -q '^sudko:' <(cmake --build "$bau" --target help | sed 's/^\.\.\. //; s/ .*//; s/$/:/') &&
    ziele+=(sudko)
cmake --build "$bau" -j"$jobs" --target "${ziele[@]}" >/dev/null
cmake --build "$bau_soft" -j"$jobs" --target sudko-bench sudko-runden sudko-sim allokation_test \
    >/dev/null

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
zeilen=()
# zeile NAME WERT EINHEIT ZIEL (ZIEL as a number in the same unit; the value must not exceed it)
zeile() {
    local status=ok
    awk -v w="$2" -v z="$4" 'BEGIN { exit !(w <= z) }' || status=VERFEHLT
    zeilen+=("$(printf '%-48s %12s %-5s  Ziel <= %s %s  %s' "$1" "$2" "$3" "$4" "$3" "$status")")
}
info() { zeilen+=("$(printf '%-48s %12s %-5s  (Vergleichswert)' "$1" "$2" "$3")"); }

echo "Maschine: $(nproc) Kerne, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"

# Google Benchmark: medians in microseconds.
"$bau/bench/sudko-bench" --benchmark_repetitions="$wiederholungen" \
    --benchmark_report_aggregates_only=true --benchmark_format=csv \
    --benchmark_time_unit=us >"$tmp/bench.csv" 2>"$tmp/bench.err"
"$bau_soft/bench/sudko-bench" --benchmark_repetitions="$wiederholungen" \
    --benchmark_filter='BM_Runde' --benchmark_report_aggregates_only=true \
    --benchmark_format=csv --benchmark_time_unit=us >"$tmp/soft.csv" 2>"$tmp/soft.err"
# The median of a benchmark in microseconds, whatever unit it reports in.
median() {
    awk -F, -v n="\"$1_median\"" -v je="${2:-1}" '$1 == n {
        f = ($5 == "ns") ? 0.001 : ($5 == "ms") ? 1000 : ($5 == "s") ? 1000000 : 1
        printf "%.1f", $3 * f / je }' "${3:-$tmp/bench.csv}"
}
doppelt() { awk -v w="$1" 'BEGIN { printf "%.1f", 2 * w }'; }
# The two money types are compared on rounds measured alternately, three runs of each, and
# each type's smallest median counts: a busy machine slows single runs, not the type.
for lauf in 2 3; do
    for b in hw:"$bau" soft:"$bau_soft"; do
        "${b#*:}/bench/sudko-bench" --benchmark_repetitions="$wiederholungen" \
            --benchmark_filter='BM_Runde' --benchmark_report_aggregates_only=true \
            --benchmark_format=csv --benchmark_time_unit=us >"$tmp/${b%%:*}$lauf.csv" 2>/dev/null
    done
done
# kleinster NAME JE DATEI...: the smallest of the medians in the files.
kleinster() {
    local name=$1 je=$2
    shift 2
    for datei in "$@"; do median "$name" "$je" "$datei"; echo; done | sort -g | head -1
}
runde=$(kleinster BM_Runde/manual_time 1 "$tmp/bench.csv" "$tmp/hw2.csv" "$tmp/hw3.csv")
folge=$(kleinster BM_RundenFolge 1000 "$tmp/bench.csv" "$tmp/hw2.csv" "$tmp/hw3.csv")
zeile "Eine Runde (CmWeiter, Runde 101, Saat 1)" "$runde" us 5
info "Runden 101-1100 nacheinander, je Runde" "$folge" us
zeile "Eine Runde, Software-Taler" \
    "$(kleinster BM_Runde/manual_time 1 "$tmp/soft.csv" "$tmp/soft2.csv" "$tmp/soft3.csv")" us \
    "$(doppelt "$runde")"
zeile "Runden 101-1100, je Runde, Software-Taler" \
    "$(kleinster BM_RundenFolge 1000 "$tmp/soft.csv" "$tmp/soft2.csv" "$tmp/soft3.csv")" us \
    "$(doppelt "$folge")"
zeile "Spielstand schreiben (Text)" "$(median BM_SpielstandText)" us 1000
zeile "Spielstand lesen (Text)" "$(median BM_SpielstandLesen)" us 1000
zeile "Speichern (Text, Datei, fsync, rename)" "$(median BM_Speichern)" us 1000
zeile "Öffnen (Datei lesen, einlesen, ersetzen)" "$(median BM_Laden)" us 1000

# Allocations inside a round: the test counts them and fails on any.
allokationen() {
    if "$1/tests/soak/allokation_test" --gtest_brief=1 >"$tmp/allok.txt" 2>&1; then
        zeile "$2" 0 "" 0
    else
        cat "$tmp/allok.txt"
        zeile "$2" "$(grep -m1 -A0 'Which is' "$tmp/allok.txt" | awk '{print $3}')" "" 0
    fi
}
allokationen "$bau" "Heap-Allokationen in einer Runde"
allokationen "$bau_soft" "Heap-Allokationen in einer Runde, Software-Taler"

# sudko-sim: a new game and 100 000 rounds, output included.
printf 'neu Hans Meier\nweiter 100000\n' >"$tmp/weiter.script"
/usr/bin/time -f '%e %M' -o "$tmp/zeit.txt" "$bau/sim/sudko-sim" --seed 1 "$tmp/weiter.script" \
    >"$tmp/ausgabe.txt"
read -r sekunden kb <"$tmp/zeit.txt"
zeile "sudko-sim neu + weiter 100000: Zeit" "$sekunden" s 2
/usr/bin/time -f '%e' -o "$tmp/zeit.txt" "$bau_soft/sim/sudko-sim" --seed 1 "$tmp/weiter.script" \
    >"$tmp/ausgabe-soft.txt"
zeile "sudko-sim neu + weiter 100000, Software-Taler" "$(cat "$tmp/zeit.txt")" s 2
cmp -s "$tmp/ausgabe.txt" "$tmp/ausgabe-soft.txt" ||
    zeilen+=("sudko-sim: die Ausgabe mit Software-Taler weicht ab  VERFEHLT")
zeile "sudko-sim neu + weiter 100000: Spitzenspeicher" "$(awk -v k="$kb" 'BEGIN { printf "%.1f", k / 1024 }')" MB 10
info "sudko-sim: Ausgabe" "$(awk -v b="$(wc -c <"$tmp/ausgabe.txt")" 'BEGIN { printf "%.1f", b / 1048576 }')" MB

# The desktop program, offscreen, until its first paint: the median of seven starts.
if [ -x "$bau/ui/sudko" ]; then
    for _ in 1 2 3 4 5 6 7; do
        anfang=$(date +%s%N)
        QT_QPA_PLATFORM=offscreen SUDKO_BENCH_QUIT_AFTER_PAINT=1 timeout 20 "$bau/ui/sudko" \
            >/dev/null 2>&1 || echo "sudko endete nicht nach dem ersten Bild" >&2
        echo $((($(date +%s%N) - anfang) / 1000000))
    done | sort -n | sed -n 4p >"$tmp/start.txt"
    zeile "sudko: Start bis zum ersten Bild (offscreen)" "$(cat "$tmp/start.txt")" ms 300
else
    zeilen+=("sudko: nicht gebaut (kein Qt 6), Startzeit nicht gemessen")
fi

# Instructions of a round under callgrind: stable where timings are not.
# ir BUILD N: the instructions of N rounds after round 100.
ir() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null --toggle-collect='gemesseneRunden*' \
        "$1/bench/sudko-runden" "$2" 2>&1 >/dev/null | awk '/Collected :/ { print $4 }'
}
ir1=$(ir "$bau" 1)
ir1000=$(ir "$bau" 1000)
info "Befehle je Runde (callgrind, Runde 101)" "$ir1" Ir
info "Befehle je Runde (callgrind, Runden 101-1100)" "$((ir1000 / 1000))" Ir
zeile "Befehle, Runde 101, Software-Taler" "$(ir "$bau_soft" 1)" Ir $((2 * ir1))
zeile "Befehle je Runde, 101-1100, Software-Taler" "$(($(ir "$bau_soft" 1000) / 1000))" Ir \
    $((2 * ir1000 / 1000))

echo
printf '%s\n' "${zeilen[@]}"
