#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# What each command would install on a fresh minimal Debian 12, whatever this machine has
# installed: apt is asked (simulating only, as any user) against a package state that holds
# just the packages of priority "required" and what they depend on (a minimal Debian, as
# debootstrap's minbase makes it); the download and the disk space are the sums of the
# packages' Size and Installed-Size. Needs apt's lists (apt-get update) and changes nothing.
#
#   scripts/paketgroessen.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/pakete.sh

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
: >"$tmp/leer"
apt_mit() {
    apt-get -o Dir::State::status="$1" -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache= \
        -o Debug::NoLocking=1 -s install --no-install-recommends "${@:2}" 2>/dev/null |
        awk '/^Inst / { print $2 }'
}
# The minimal system: the packages of priority "required" and their dependencies, entered
# as installed in their candidate versions.
# apt alone would meet init-system-helpers' "usrmerge | usr-is-merged" with usrmerge and
# perl; debootstrap installs usr-is-merged, so it is named here as debootstrap names it.
mapfile -t pflicht < <(apt-cache dumpavail | awk '/^Package:/ { p = $2 }
    /^Priority: required/ { print p }' | sort -u)
pflicht+=(usr-is-merged)
mapfile -t basis < <(apt_mit "$tmp/leer" "${pflicht[@]}")
apt-cache -o Dir::State::status="$tmp/leer" show --no-all-versions "${basis[@]}" |
    awk '/^Package:/ { print; print "Status: install ok installed"; next }
         /^(Filename|Size|MD5sum|SHA256|Description-md5):/ { next } { print }' >"$tmp/basis"

# groesse NAME PAKET... [-- PAKET...]: the packages apt would add to the minimal system for
# the first list, less those it adds for the second, and their sizes.
groesse() {
    local name=$1
    shift
    local erst=() schon=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do erst+=("$1"); shift; done
    [ $# -gt 0 ] && shift && schon=("$@")
    mapfile -t neu < <(comm -23 <(apt_mit "$tmp/basis" "${erst[@]}" "${schon[@]}" | sort) \
        <( ((${#schon[@]})) && apt_mit "$tmp/basis" "${schon[@]}" | sort))
    apt-cache -o Dir::State::status="$tmp/basis" show --no-all-versions "${neu[@]}" |
        awk -v n="${#neu[@]}" -v name="$name" '
        /^Size:/ { d += $2 } /^Installed-Size:/ { i += $2 }
        END { printf "%-34s %4d Pakete, %5.0f MB herunterzuladen, %5.0f MB auf der Platte\n",
              name, n, d / 1e6, i * 1024 / 1e6 }'
}
echo "Auf einem minimalen Debian 12 (${#basis[@]} Pakete):"
groesse "spielen.sh" "${SUDKO_PAKETE_SPIELEN[@]}"
groesse "web.sh" "${SUDKO_PAKETE_SEITE[@]}" npm
groesse "spielen.sh und web.sh" "${SUDKO_PAKETE_SPIELEN[@]}" "${SUDKO_PAKETE_SEITE[@]}" npm
groesse "testen.sh (alles)" "${SUDKO_PAKETE[@]}" npm
groesse "paket.sh (zu testen.sh dazu)" "${SUDKO_PAKETE_PAKET[@]}" -- "${SUDKO_PAKETE[@]}" npm
