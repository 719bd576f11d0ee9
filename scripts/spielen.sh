#!/usr/bin/env bash
# Installs what is missing, builds and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/pakete.sh
sudko_pakete_installieren

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"

if [ -x build/ui/sudko ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
    exec build/ui/sudko "$@"
fi
echo "Kein Bildschirm gefunden: spiele das Demo-Skript mit sudko-sim."
exec build/sim/sudko-sim --seed 1 scripts/demo.script
