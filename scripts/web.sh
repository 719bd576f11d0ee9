#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# SUDKO! in the browser: installs what the page needs when it is missing, builds the page and
# serves it on http://localhost:8000/ until Ctrl+C. SUDKO_PORT chooses another port.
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
adresse="http://localhost:${port}/"
antwortet() {
    python3 -c 'import sys, urllib.request; urllib.request.urlopen(sys.argv[1], timeout=1)' \
        "$adresse" 2>/dev/null
}
if antwortet; then
    echo "Port $port ist belegt: dort antwortet schon ein anderer Server." \
        "Ein anderer Port: SUDKO_PORT=8001 $0" >&2
    exit 1
fi
protokoll=$(mktemp)
# The server's messages go to a file: read for the start check, shown once it answers.
python3 -m http.server "$port" --bind localhost --directory build-web/web 2>"$protokoll" &
server=$!
trap 'kill "$server" 2>/dev/null || true; rm -f "$protokoll"' EXIT
# The address is announced once the port answers; a server that ends before says why.
until antwortet; do
    if ! kill -0 "$server" 2>/dev/null; then
        wait "$server" || true
        if grep -q "Address already in use" "$protokoll"; then
            echo "Port $port ist belegt. Ein anderer Port: SUDKO_PORT=8001 $0" >&2
        else
            echo "Der Webserver ist nicht gestartet: $(grep -v '^\s' "$protokoll" | tail -1)" >&2
        fi
        exit 1
    fi
    sleep 0.1
done
echo "SUDKO! läuft auf $adresse (Beenden mit Strg+C)"
tail -n +1 -f --pid="$server" "$protokoll" >&2 &
wait "$server"
