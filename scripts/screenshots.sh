#!/bin/sh
# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures of the main window and of every dialog, taken on a virtual X screen.
#
#   scripts/screenshots.sh [BUILD_DIR] [TARGET_DIR]
#
# BUILD_DIR defaults to build, TARGET_DIR to docs/screenshots. The screenshot tool is built
# with the desktop program (ui/screenshots.cpp); it starts a game with a fixed seed, opens
# each window in turn and saves it as PNG.
set -eu
cd "$(dirname "$0")/.."
bau="${1:-build}"
ziel="${2:-docs/screenshots}"

cmake --build "$bau" --target sudko-screenshots
mkdir -p "$ziel"
# The same fonts and texts whatever the caller's settings.
LC_ALL=C.UTF-8 xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" \
    "$bau/ui/sudko-screenshots" "$ziel"
# The main window and a dialog again on a screen with two device pixels per logical pixel,
# and with one and a half (the map enlarged by area, blended only at the borders of its
# pixels).
for verhaeltnis in 2 1.5; do
    LC_ALL=C.UTF-8 QT_SCALE_FACTOR=$verhaeltnis xvfb-run -a -s "-screen 0 2048x1536x24 -dpi 96" \
        "$bau/ui/sudko-screenshots" "$ziel"
done
# The page on a phone held across and upright and on a 4K screen, in headless Chromium, where
# it is built (build-web/, as scripts/web.sh builds it) and its test tools are installed.
if [ -f build-web/web/sudko.js ] && [ -d node_modules/puppeteer-core ]; then
    node tests/web/bilder.js "$ziel"
fi
