#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The checks CI runs after the ordinary tests (scripts/testen.sh calls this), each step with
# its time: the licence lines of every file and `reuse lint`, the sanitizer build with the
# rules' and sudko-sim's tests, the soak runs and clang-tidy, then each fuzz target for a
# short while (SUDKO_FUZZ_SEKUNDEN, default 30), the arm64 build under qemu, the browser
# version, and a new language added as data to a copy of the tree.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/schritt.sh
anfang=$(date +%s)
schritt "Lizenzangaben" scripts/lizenz.sh --pruefen
schritt "Sanitizer" scripts/sanitizer.sh
schritt "Fuzzing" scripts/fuzz.sh "${SUDKO_FUZZ_SEKUNDEN:-30}"
schritt "arm64" scripts/arm64.sh
schritt "Browser" scripts/web-pruefen.sh
schritt "Neue Sprache" scripts/neue-sprache.sh
echo "Weitere Prüfungen bestanden in $(($(date +%s) - anfang)) s."
