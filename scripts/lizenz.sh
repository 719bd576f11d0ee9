#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Gives every tracked file that can carry a comment the two licence lines, in its comment
# syntax, where they are missing:
#
#   SPDX-FileCopyrightText: 2026 SUDKO! contributors
#   SPDX-License-Identifier: GPL-3.0-or-later
#
# They go first, after a "#!" line, an XML declaration, an HTML doctype or a manual page's
# coding line. Files listed in .reuse/dep5 (scripts and output compared byte for byte, save
# files, generated pictures, JSON) are left as they are, as are LICENSE and LICENSES/.
#
#   scripts/lizenz.sh          adds the missing lines and names each file it changed
#   scripts/lizenz.sh --pruefen  changes nothing, names the files without them, fails if any;
#                                then `reuse lint` (Debian package reuse) over the whole tree
#   scripts/lizenz.sh --vormerken  as the first, and stages the added lines alone (the
#                                staged version of a file gets them, other changes in the
#                                working file stay unstaged), ready for `git commit`
#
# A file of a kind this script does not know is named and makes it fail, so that a new kind
# of file is given its comment syntax here (or a line in .reuse/dep5).
# REUSE-IgnoreStart (the lines below name the tags without being a licence notice)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = --pruefen ]; then
    source scripts/pakete.sh
    sudko_pakete_installieren reuse
fi
python3 - "$@" <<'PYTHON'
import fnmatch
import os
import subprocess
import sys

pruefen = "--pruefen" in sys.argv[1:]
vormerken = "--vormerken" in sys.argv[1:]
ZEILEN = ("SPDX-FileCopyrightText: 2026 SUDKO! contributors",
          "SPDX-License-Identifier: GPL-3.0-or-later")

# Comment syntax by file name ending, as (before, after) of each line or a block.
ZEILE = {"//": ("// ", ""), "#": ("# ", ""), "roff": ('.\\" ', "")}
BLOCK = {"html": ("<!--", "-->"), "css": ("/*", "*/")}
ARTEN = [
    ((".cpp", ".h", ".def", ".js", ".mjs"), "//"),
    ((".sh", ".cmake", "CMakeLists.txt", ".dict", ".desktop", ".desktop.in", ".gitignore",
      ".lintian-overrides", ".script", ".po", ".pot",
      ".clang-format", ".clang-tidy", ".ci/run", ".yml", ".yaml", ".py"), "#"),
    ((".6", ".6.in"), "roff"),
    ((".html", ".xml", ".md", ".svg"), "html"),
    ((".css",), "css"),
]


def art(pfad):
    for endungen, a in ARTEN:
        if any(pfad.endswith(e) or os.path.basename(pfad) == e or pfad == e for e in endungen):
            return a
    return None


def dep5_muster():
    muster = []
    try:
        with open(".reuse/dep5", encoding="utf-8") as f:
            files = False
            for zeile in f:
                if zeile.startswith("Files:"):
                    files = True
                    muster += zeile[len("Files:"):].split()
                elif files and zeile.startswith(" "):
                    muster += zeile.split()
                else:
                    files = False
    except FileNotFoundError:
        pass
    return muster


def kopf(a):
    if a in ZEILE:
        vor, nach = ZEILE[a]
        return "".join(vor + z + nach + "\n" for z in ZEILEN)
    auf, zu = BLOCK[a]
    return auf + "\n" + "".join(z + "\n" for z in ZEILEN) + zu + "\n"


def einfuegestelle(zeilen, a):
    """Index of the line before which the header goes."""
    if not zeilen:
        return 0
    erste = zeilen[0]
    if erste.startswith("#!"):
        return 1
    if a == "html" and (erste.startswith("<?xml") or erste.lower().startswith("<!doctype")):
        return 1
    if a == "roff" and "coding:" in erste and erste.startswith('.\\"'):
        return 1
    return 0


def mit_kopf(text, a):
    zeilen = text.splitlines(keepends=True)
    i = einfuegestelle(zeilen, a)
    return "".join(zeilen[:i]) + kopf(a) + "".join(zeilen[i:])


dateien = subprocess.run(["git", "ls-files", "-z"], capture_output=True, check=True,
                         text=True).stdout.split("\0")
ausgenommen = dep5_muster()
fehlt, unbekannt, geaendert = [], [], []
for pfad in filter(None, dateien):
    if not os.path.isfile(pfad) or os.path.islink(pfad):
        continue
    if pfad in ("LICENSE",) or pfad.startswith("LICENSES/") or pfad.startswith(".reuse/"):
        continue
    if any(fnmatch.fnmatchcase(pfad, m) for m in ausgenommen):
        continue
    if os.path.exists(pfad + ".license"):
        continue
    with open(pfad, "rb") as f:
        inhalt = f.read()
    if b"SPDX-License-Identifier:" in inhalt[:2000]:
        continue
    a = art(pfad)
    if a is None:
        unbekannt.append(pfad)
        continue
    if pruefen:
        fehlt.append(pfad)
        continue
    with open(pfad, "w", encoding="utf-8", newline="") as f:
        f.write(mit_kopf(inhalt.decode("utf-8"), a))
    if vormerken:
        # The staged version with the header, written as a blob and put into the index
        # with the file's mode.
        modus = subprocess.run(["git", "ls-files", "-s", "--", pfad], capture_output=True,
                               check=True, text=True).stdout.split()[0]
        alt = subprocess.run(["git", "show", ":" + pfad], capture_output=True,
                             check=True).stdout.decode("utf-8")
        blob = subprocess.run(["git", "hash-object", "-w", "--stdin"], capture_output=True,
                              check=True, input=mit_kopf(alt, a).encode("utf-8")).stdout
        subprocess.run(["git", "update-index", "--cacheinfo",
                        "%s,%s,%s" % (modus, blob.decode().strip(), pfad)], check=True)
    geaendert.append(pfad)

for p in geaendert:
    print("Kopf ergänzt:", p)
for p in fehlt:
    print("Ohne Lizenzkopf:", p, file=sys.stderr)
for p in unbekannt:
    print("Unbekannte Dateiart (Kommentarform hier oder Zeile in .reuse/dep5 nachtragen):", p,
          file=sys.stderr)
sys.exit(1 if fehlt or unbekannt else 0)
PYTHON
if [ "${1:-}" = --pruefen ]; then
    reuse lint -q || { reuse lint | tail -40; exit 1; }
    echo "Lizenzangaben vollständig (reuse lint)."
fi
# REUSE-IgnoreEnd
