#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that are missing, in three lists: what playing on the desktop
# needs (spielen.sh), what the page needs (web.sh), and everything the tests need besides
# (testen.sh and the scripts it runs). Sourced by the other scripts; quick when everything
# is there.
set -euo pipefail

# The compiler, CMake, Qt 6 with its charts, its WebSockets (the server of network games and
# its clients) and German texts, and the fonts the program draws with.
SUDKO_PAKETE_SPIELEN=(
    build-essential cmake
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev qt6-charts-dev libqt6opengl6-dev
    qt6-websockets-dev
    fonts-liberation fonts-dejavu-core
)
# The page: Emscripten (with Node), the fonts it carries and woff2 that packs them, and the
# small web server of web.sh;
# npm, for the pinned npm packages, comes with some Node installations and is a package of
# its own with Debian's (sudko_npm below).
SUDKO_PAKETE_SEITE=(
    cmake make emscripten fonts-liberation woff2 python3
)
# Everything the test command runs: GoogleTest and Google Benchmark, a virtual X screen,
# Chromium and Firefox ESR for the browser tests, the arm64 cross compiler and qemu, clang
# for the fuzz and sanitizer builds and clang-tidy, reuse for the licence check, gettext for
# the check of the translators' catalogs, and what plays the desktop program through its
# accessibility interface.
SUDKO_PAKETE=(
    "${SUDKO_PAKETE_SPIELEN[@]}" "${SUDKO_PAKETE_SEITE[@]}"
    pkg-config libgtest-dev libgmock-dev googletest libbenchmark-dev
    gettext
    xvfb xauth
    chromium firefox-esr
    g++-aarch64-linux-gnu qemu-user-static
    clang clang-tidy libclang-rt-14-dev
    reuse
    at-spi2-core python3-pyatspi gir1.2-atspi-2.0 dbus-x11
)
# What CI's package check (paket.sh) adds to those: building the .deb, lintian, and the
# validators of the desktop entry, the metainfo and the file type.
SUDKO_PAKETE_PAKET=(dpkg-dev desktop-file-utils appstream libglib2.0-bin lintian)

# sudko_fehlende_installieren PAKET...: installs those of the packages that are missing.
sudko_fehlende_installieren() {
    local fehlen=()
    for p in "$@"; do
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

sudko_npm() {
    command -v npm >/dev/null || sudko_fehlende_installieren npm
}

# Everything the tests need, and the packages named.
sudko_pakete_installieren() {
    sudko_fehlende_installieren "${SUDKO_PAKETE[@]}" "$@"
    sudko_npm
}

# What building and playing the desktop program needs.
sudko_pakete_zum_spielen() {
    sudko_fehlende_installieren "${SUDKO_PAKETE_SPIELEN[@]}"
}

# What building and serving the page needs.
sudko_pakete_fuer_die_seite() {
    sudko_fehlende_installieren "${SUDKO_PAKETE_SEITE[@]}"
    sudko_npm
}
