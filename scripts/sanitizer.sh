#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The rules and sudko-sim under AddressSanitizer and UndefinedBehaviorSanitizer (g++): every
# test of the rules and the runner, the golden scripts, the fuzz corpus and the soak runs
# (20 seeds x 2000 rounds passive, 20 seeds x 500 rounds of random legal commands). Any
# sanitizer report ends the program with an error, and so fails the run. Then clang-tidy on
# the rules library.
#
#   scripts/sanitizer.sh [--ohne-tidy]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/pakete.sh
sudko_pakete_installieren clang clang-tidy libclang-rt-14-dev

jobs=$(nproc)
bau=$PWD/build-asan

export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

cmake --preset sanitizer >/dev/null
cmake --build --preset sanitizer -j"$jobs"
start=$(date +%s)
# The preset's timeout is the hang check of the soak: every loop of the rules must end.
ctest --preset sanitizer -j"$jobs"
echo "Sanitizer: Tests und Dauerlauf bestanden in $(($(date +%s) - start)) s."

if [ "${1:-}" != "--ohne-tidy" ]; then
    # clang does not know g++'s -fno-ipa-modref: the compile database is read without it.
    db=$(mktemp -d)
    trap 'rm -rf "$db"' EXIT
    sed 's/ -fno-ipa-modref//g' "$bau/compile_commands.json" >"$db/compile_commands.json"
    dateien=(zahlen/*.cpp game/*.cpp ai/*.cpp commands/*.cpp savegame/*.cpp)
    start=$(date +%s)
    run-clang-tidy -quiet -p "$db" -j "$jobs" "${dateien[@]/#/$PWD/}" >"$db/tidy.txt" 2>&1 || {
        grep -E "(warning|error):" "$db/tidy.txt" || cat "$db/tidy.txt"
        echo "clang-tidy: Befunde in der Regelbibliothek" >&2
        exit 1
    }
    echo "clang-tidy: Regelbibliothek sauber (${#dateien[@]} Dateien, $(($(date +%s) - start)) s)."
fi
