#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The checks CI runs after the ordinary tests (scripts/testen.sh calls this): the licence
# lines of every file and `reuse lint`, the sanitizer
# build with the rules' and sudko-sim's tests, the soak runs and clang-tidy, then each fuzz
# target for a short while (SUDKO_FUZZ_SEKUNDEN, default 30), the arm64 build under qemu.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$(date +%s)
scripts/lizenz.sh --pruefen
scripts/sanitizer.sh
scripts/fuzz.sh "${SUDKO_FUZZ_SEKUNDEN:-30}"
scripts/arm64.sh
scripts/web-pruefen.sh
echo "Weitere Prüfungen bestanden in $(($(date +%s) - start)) s."
