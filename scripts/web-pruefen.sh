#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The browser version's tests: builds it, plays the golden scripts with the WebAssembly
# runner under Node (output and every file byte for byte as the native runner's, when
# build/ has one), then the page in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$(date +%s)
source scripts/pakete.sh
sudko_pakete_installieren
source scripts/web-bauen.sh
sudko_web_bauen
ctest --preset web

node --test tests/web/
echo "Browserprüfungen bestanden in $(($(date +%s) - start)) s."
