#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A language is data: copies the tracked files into a temporary folder, adds there the
# language eo, made from po/en.po with every "e" of the English texts an "é", as a translator
# adds one (po/eo.po and a line in po/LINGUAS, nothing else), and builds in the copy only
# what the check needs: sudko-sim plays every golden script in eo with German's numbers and
# files and says the new texts, and the desktop program (offscreen) shows them in every
# window, each with room in its control (ui.sprache_test.eo). Last, no file of the copy but
# the two has changed. SUDKO_JOBS sets the build's jobs (default: the cores, at most 4).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${SUDKO_JOBS:-$(nproc)}
[ "$jobs" -gt 4 ] && jobs=4
kopie=$(mktemp -d)
trap 'rm -rf "$kopie"' EXIT
git ls-files -z | xargs -0 cp -P --parents -t "$kopie"
cd "$kopie"

# The new catalog: the English texts with "é" for "e", outside the header and the
# conversions (none of them holds an "e").
grep -qx 'eo' po/LINGUAS && { echo "po/LINGUAS names eo already" >&2; exit 1; }
awk '
    /^msgid / { kopf = ($0 == "msgid \"\"") }
    /^msgstr/ { text = 1 }
    /^(msgid|msgctxt|#)/ { text = 0 }
    /^$/ { text = 0 }
    text && !kopf { gsub(/e/, "é") }
    kopf { sub(/^"Language: [^"]*\\n"$/, "\"Language: eo\\n\"") }
    { print }
' po/en.po >po/eo.po
grep -q '^"Language: eo\\n"$' po/eo.po
echo eo >>po/LINGUAS
vorher=$(find . -type f -print0 | sort -z | xargs -0 sha256sum)

cmake -S . -B bau -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUDKO_UI=ON -DSUDKO_TESTS=ON \
    -DSUDKO_BENCH=OFF >/dev/null
cmake --build bau -j"$jobs" --target sudko-sim sprache_test
ctest --test-dir bau -j"$jobs" --output-on-failure -R '^(golden\.[a-z_]+\.eo|ui\.sprache_test\.eo)$'
# The runner says the new language's texts, not the English ones.
ausgabe=bau/tests/golden/befehle.eo/ausgabe.txt
grep -qF 'Warnung[]: You do not havé énough monéy in this city' "$ausgabe"
! grep -qF 'You do not have enough money' "$ausgabe"

nachher=$(find . -path ./bau -prune -o -type f -print0 | sort -z | xargs -0 sha256sum)
if [ "$vorher" != "$nachher" ]; then
    diff <(echo "$vorher") <(echo "$nachher") >&2 || true
    echo "The build changed files of the source tree" >&2
    exit 1
fi
echo "Neue Sprache eo: Runner und Desktop sprechen sie, kein anderer Quelltext geändert."
