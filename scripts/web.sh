#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# SUDKO! in the browser: installs what is missing, builds the page and serves it on
# http://localhost:8000/ until Ctrl+C. SUDKO_PORT chooses another port.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/pakete.sh
sudko_pakete_installieren python3
source scripts/web-bauen.sh
sudko_web_bauen
port=${SUDKO_PORT:-8000}
echo "SUDKO! läuft auf http://localhost:${port}/ (Beenden mit Strg+C)"
exec python3 -m http.server "$port" --bind localhost --directory build-web/web
