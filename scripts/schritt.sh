#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Steps with their times, sourced by testen.sh and weitere-pruefungen.sh (which run with
# `set -e`, so a failing command ends the step and the script):
#
#   schritt NAME BEFEHL...   runs the command as the step NAME and prints its time when it is
#                            done, or, when it fails, which step failed after how long
SUDKO_START=${SUDKO_START:-$(date +%s)}
export SUDKO_START
sudko_schritt=
sudko_schritt_anfang=0

schritt() {
    sudko_schritt=$1
    sudko_schritt_anfang=$(date +%s)
    shift
    echo "==> $sudko_schritt"
    "$@"
    local jetzt
    jetzt=$(date +%s)
    echo "==> $sudko_schritt: $((jetzt - sudko_schritt_anfang)) s (bisher $((jetzt - SUDKO_START)) s)"
    sudko_schritt=
}

sudko_schritt_ende() {
    local rc=$?
    if [ -n "$sudko_schritt" ]; then
        echo "==> $sudko_schritt: FEHLGESCHLAGEN nach $(($(date +%s) - sudko_schritt_anfang)) s" \
            "(Code $rc)" >&2
    fi
}
trap sudko_schritt_ende EXIT
