#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmark build and prints every figure next to its target: one round, the
# allocation count of a round, sudko-sim over 100 000 rounds, writing and reading a save
# file, the desktop program's start to its first painted window, and the instruction count
# of a round under callgrind. Timings are medians; nothing here fails a build, a missed
# target is marked VERFEHLT. Beside the rules' money type (software, Erweitert) the round is
# measured with the rules compiled once more on the x87 unit's long double (bench/x87), in
# the same program: rounds 101-1100 with the software type may cost no more than with the
# x87 type, the single round 101 at most twice; the busy rounds of bench/betrieb.h (rounds
# before any victory) may cost no more than with the x87 type. The repetitions of the two
# are interleaved, and each round figure is the smallest of three medians.
#
#   scripts/bench.sh [--schnell]     (--schnell: fewer repetitions)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/pakete.sh
sudko_pakete_installieren libbenchmark-dev valgrind time

jobs=$(nproc)
bau=${SUDKO_BENCH_BAU:-build-bench}
bau=$(realpath -m "$bau")
wiederholungen=15
[ "${1:-}" = "--schnell" ] && wiederholungen=5

cmake -S . -B "$bau" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUDKO_BENCH=ON -DSUDKO_SANITIZE=OFF \
    -DSUDKO_TESTS=ON >/dev/null
ziele=(sudko-bench sudko-runden sudko-runden-x87 sudko-sim sudko-sim-x87 allokation_test)
grep -q '^sudko:' <(cmake --build "$bau" --target help | sed 's/^\.\.\. //; s/ .*//; s/$/:/') &&
    ziele+=(sudko sudko-bench-verlauf)
cmake --build "$bau" -j"$jobs" --target "${ziele[@]}" >/dev/null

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

# Google Benchmark: medians in microseconds. The round benchmarks run twice more, their
# repetitions interleaved with those of the x87 build: a busy machine slows single runs, not
# the type, so each figure is the smallest of the three medians. The largest history's
# benchmarks report a counter of their own, which the CSV output cannot mix with the others.
"$bau/bench/sudko-bench" --benchmark_repetitions="$wiederholungen" \
    --benchmark_filter='^BM_(Runde|Spielstand|Speichern|Laden)' \
    --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true --benchmark_format=csv \
    --benchmark_time_unit=us >"$tmp/bench.csv" 2>"$tmp/bench.err"
for lauf in 2 3; do
    "$bau/bench/sudko-bench" --benchmark_repetitions="$wiederholungen" \
        --benchmark_filter='BM_Runde' --benchmark_enable_random_interleaving=true \
        --benchmark_report_aggregates_only=true --benchmark_format=csv \
        --benchmark_time_unit=us >"$tmp/runde$lauf.csv" 2>/dev/null
done
# The median of a benchmark in microseconds, whatever unit it reports in.
median() {
    awk -F, -v n="\"$1_median\"" -v je="${2:-1}" '$1 == n {
        f = ($5 == "ns") ? 0.001 : ($5 == "ms") ? 1000 : ($5 == "s") ? 1000000 : 1
        printf "%.2f", $3 * f / je }' "${3:-$tmp/bench.csv}"
}
doppelt() { awk -v w="$1" 'BEGIN { printf "%.2f", 2 * w }'; }
# kleinster NAME JE: the smallest of the three medians.
kleinster() {
    for datei in "$tmp/bench.csv" "$tmp/runde2.csv" "$tmp/runde3.csv"; do
        median "$1" "$2" "$datei"
        echo
    done | sort -g | head -1
}
runde=$(kleinster BM_Runde/manual_time 1)
runde_x87=$(kleinster BM_Runde_x87/manual_time 1)
folge_x87=$(kleinster BM_RundenFolge_x87 1000)
zeile "Eine Runde (CmWeiter, Runde 101, Saat 1)" "$runde" us 5
info "Eine Runde, x87-Taler" "$runde_x87" us
zeile "Eine Runde gegen x87" "$runde" us "$(doppelt "$runde_x87")"
info "Runden 101-1100, je Runde, x87-Taler" "$folge_x87" us
zeile "Runden 101-1100, je Runde" "$(kleinster BM_RundenFolge 1000)" us "$folge_x87"
# Busy rounds (bench/betrieb.h): the rounds of the corpus' games before any victory, each
# once from the state before it (BM_Betrieb), and those games played in sequence
# (BM_BetriebFolge), with either money type; per round: the time over the count of rounds.
"$bau/bench/sudko-bench" --benchmark_repetitions="$wiederholungen" \
    --benchmark_filter='^BM_Betrieb' --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true --benchmark_format=csv \
    --benchmark_time_unit=us >"$tmp/betrieb.csv" 2>/dev/null
betrieb() {
    awk -F, -v n="\"$1/manual_time_median\"" '
        NR == 1 { for (i = 1; i <= NF; ++i) if ($i ~ /Runden/) r = i }
        $1 == n { f = ($5 == "ms") ? 1000 : ($5 == "ns") ? 0.001 : 1; printf "%.2f", $3 * f / $r }' \
        "$tmp/betrieb.csv"
}
betrieb_x87=$(betrieb BM_Betrieb_x87)
betrieb_folge_x87=$(betrieb BM_BetriebFolge_x87)
info "Betriebsrunden vor einem Sieg, je Runde, x87-Taler" "$betrieb_x87" us
zeile "Betriebsrunden vor einem Sieg, je Runde" "$(betrieb BM_Betrieb)" us "$betrieb_x87"
info "Betriebspartien bis zum Sieg, je Runde, x87-Taler" "$betrieb_folge_x87" us
zeile "Betriebspartien bis zum Sieg, je Runde" "$(betrieb BM_BetriebFolge)" us "$betrieb_folge_x87"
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

# sudko-sim: a new game and 100 000 rounds, output included; the x87 runner plays them too,
# must print the same bytes, and its processor time (user and system) is the comparison.
printf 'neu Hans Meier\nweiter 100000\n' >"$tmp/weiter.script"
/usr/bin/time -f '%e %M %U %S' -o "$tmp/zeit.txt" "$bau/sim/sudko-sim" --seed 1 \
    "$tmp/weiter.script" >"$tmp/ausgabe.txt"
read -r sekunden kb u s <"$tmp/zeit.txt"
cpu=$(awk -v u="$u" -v s="$s" 'BEGIN { printf "%.2f", u + s }')
/usr/bin/time -f '%U %S' -o "$tmp/zeit.txt" "$bau/bench/sudko-sim-x87" --seed 1 \
    "$tmp/weiter.script" >"$tmp/ausgabe-x87.txt"
read -r u s <"$tmp/zeit.txt"
cpu_x87=$(awk -v u="$u" -v s="$s" 'BEGIN { printf "%.2f", u + s }')
zeile "sudko-sim neu + weiter 100000: Zeit" "$sekunden" s 2
info "sudko-sim neu + weiter 100000: Prozessorzeit" "$cpu" s
info "sudko-sim-x87 neu + weiter 100000: Prozessorzeit" "$cpu_x87" s
cmp -s "$tmp/ausgabe.txt" "$tmp/ausgabe-x87.txt" ||
    zeilen+=("sudko-sim: die Ausgabe mit x87-Taler weicht ab  VERFEHLT")
zeile "sudko-sim neu + weiter 100000: Spitzenspeicher" "$(awk -v k="$kb" 'BEGIN { printf "%.1f", k / 1024 }')" MB 10
info "sudko-sim: Ausgabe" "$(awk -v b="$(wc -c <"$tmp/ausgabe.txt")" 'BEGIN { printf "%.1f", b / 1048576 }')" MB

# The desktop program, offscreen, until its first paint: the median of seven starts.
# A round with the desktop history window open after 1200 rounds, against one with it closed.
if [ -x "$bau/bench/sudko-bench-verlauf" ]; then
    QT_QPA_PLATFORM=offscreen "$bau/bench/sudko-bench-verlauf" \
        --benchmark_repetitions="$wiederholungen" --benchmark_report_aggregates_only=true \
        --benchmark_format=csv >"$tmp/verlauf.csv" 2>/dev/null
    verlauf_zu=$(median BM_RundeVerlaufZu 1000 "$tmp/verlauf.csv")
    info "Runde, Verlauf geschlossen (1200 Runden)" "$verlauf_zu" ms
    zeile "Runde mit offenem Verlauf (1200 Runden)" \
        "$(median BM_RundeVerlaufOffen 1000 "$tmp/verlauf.csv")" ms 2
fi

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
# ir PROGRAM N: the instructions of N rounds after round 100.
ir() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null --toggle-collect='gemesseneRunden*' \
        "$1" "$2" 2>&1 >/dev/null | awk '/Collected :/ { print $4 }'
}
ir1=$(ir "$bau/bench/sudko-runden" 1)
ir1000=$(ir "$bau/bench/sudko-runden" 1000)
ir1_x87=$(ir "$bau/bench/sudko-runden-x87" 1)
ir1000_x87=$(ir "$bau/bench/sudko-runden-x87" 1000)
info "Befehle, Runde 101, x87-Taler (callgrind)" "$ir1_x87" Ir
zeile "Befehle, Runde 101 (callgrind)" "$ir1" Ir $((2 * ir1_x87))
info "Befehle je Runde, 101-1100, x87-Taler" "$((ir1000_x87 / 1000))" Ir
zeile "Befehle je Runde, 101-1100" "$((ir1000 / 1000))" Ir $((2 * ir1000_x87 / 1000))
betriebsrunden=$("$bau/bench/sudko-runden" betrieb 2>/dev/null)
irb=$(ir "$bau/bench/sudko-runden" betrieb)
irb_x87=$(ir "$bau/bench/sudko-runden-x87" betrieb)
info "Befehle je Betriebsrunde, x87-Taler" "$((irb_x87 / betriebsrunden))" Ir
info "Befehle je Betriebsrunde" "$((irb / betriebsrunden))" Ir

echo
printf '%s\n' "${zeilen[@]}"
