#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# SUDKO! in the browser: installs what the page needs when it is missing, builds the page and
# serves it on http://localhost:8000/ (127.0.0.1 and ::1) until Ctrl+C. SUDKO_PORT chooses
# another port.
set -euo pipefail
cd "$(dirname "$0")/.."
port=${SUDKO_PORT:-8000}
if ! [[ $port =~ ^[0-9]{1,5}$ ]] || [ "$port" -lt 1 ] || [ "$port" -gt 65535 ]; then
    echo "SUDKO_PORT=$port ist kein Port (1 bis 65535)" >&2
    exit 1
fi
source scripts/pakete.sh
sudko_pakete_fuer_die_seite
source scripts/web-bauen.sh
sudko_web_bauen
# Both loopback addresses, as "localhost" may be either; the server names what answers.
exec python3 scripts/webserver.py "$port" build-web/web
