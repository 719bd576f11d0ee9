# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Writes the page's service worker: the list of the page's files, each with its SHA-256 (the
# worker keeps a file only when it matches), and a version made from them, so that every
# change of any file is a new version.
#     cmake -DORDNER=<page folder> -DDATEIEN=<a|b|...> -DVORLAGE=<sw.js.in> -P dienst.cmake
string(REPLACE "|" ";" _dateien "${DATEIEN}")
set(_summen "")
set(_liste "")
foreach(_d IN LISTS _dateien)
    file(SHA256 "${ORDNER}/${_d}" _summe)
    string(APPEND _summen "${_d} ${_summe}\n")
    if(_liste)
        string(APPEND _liste ", ")
    endif()
    string(APPEND _liste "['${_d}', '${_summe}']")
endforeach()
string(SHA256 _version "${_summen}")
string(SUBSTRING "${_version}" 0 16 SUDKO_SEITE_VERSION)
set(SUDKO_SEITE_DATEIEN "${_liste}")
file(READ "${VORLAGE}" _vorlage)
string(CONFIGURE "${_vorlage}" _text @ONLY)
file(WRITE "${ORDNER}/sw.js" "${_text}")
