# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DEIN=handbuch.html -DAUS=out.html -DFUER=desktop|seite -P HandbuchFuer.cmake
# The manual as one front end shows it. What is true of one front end only stands between
# <!-- nur-desktop --> and <!-- /nur-desktop --> or <!-- nur-seite --> and
# <!-- /nur-seite -->; the other front end's parts are left out, the markers go.
cmake_minimum_required(VERSION 3.25)

if(FUER STREQUAL "desktop")
    set(_fremd seite)
elseif(FUER STREQUAL "seite")
    set(_fremd desktop)
else()
    message(FATAL_ERROR "FUER must be desktop or seite, not '${FUER}'")
endif()

file(READ ${EIN} _text)
# The other front end's parts, each from its opening marker to its closing one.
set(_auf "<!-- nur-${_fremd} -->")
set(_zu "<!-- /nur-${_fremd} -->")
string(LENGTH "${_zu}" _zu_laenge)
while(TRUE)
    string(FIND "${_text}" "${_auf}" _anfang)
    if(_anfang EQUAL -1)
        break()
    endif()
    string(SUBSTRING "${_text}" ${_anfang} -1 _rest)
    string(FIND "${_rest}" "${_zu}" _ende)
    if(_ende EQUAL -1)
        message(FATAL_ERROR "${EIN}: ${_auf} without ${_zu}")
    endif()
    math(EXPR _nach "${_ende} + ${_zu_laenge}")
    string(SUBSTRING "${_text}" 0 ${_anfang} _vorher)
    string(SUBSTRING "${_rest}" ${_nach} -1 _danach)
    set(_text "${_vorher}${_danach}")
endwhile()
# This front end's own markers.
string(REPLACE "<!-- nur-${FUER} -->" "" _text "${_text}")
string(REPLACE "<!-- /nur-${FUER} -->" "" _text "${_text}")
file(WRITE ${AUS} "${_text}")
