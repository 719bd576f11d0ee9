#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build needs, when some are missing. Sourced by the
# other scripts; quick when everything is there.
set -euo pipefail

SUDKO_PAKETE=(
    build-essential cmake pkg-config
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev qt6-charts-dev libqt6opengl6-dev
    fonts-liberation fonts-dejavu-core
    gettext
    xvfb xauth
    emscripten chromium
    g++-aarch64-linux-gnu qemu-user-static
    # For the tests only: the desktop program played through its accessibility interface.
    at-spi2-core python3-pyatspi gir1.2-atspi-2.0 dbus-x11
)

sudko_pakete_installieren() {
    local fehlen=()
    for p in "${SUDKO_PAKETE[@]}" "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            fehlen+=("$p")
        fi
    done
    [ ${#fehlen[@]} -eq 0 ] && return 0
    echo "Installiere: ${fehlen[*]}"
    local als_root=()
    [ "$(id -u)" -ne 0 ] && als_root=(sudo)
    "${als_root[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y --no-install-recommends "${fehlen[@]}"
}
