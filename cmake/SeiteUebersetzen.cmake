# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DEIN=page.html -DAUS=out.html -DSPRACHE=LL -DTABELLE=texte.def
#       "-DSPRACHEN=en;fr" -DPO_ORDNER=po -P SeiteUebersetzen.cmake
# Writes a static page of the browser version with the string table's texts: @KEY@ becomes
# the text of KEY in SPRACHE, @LL:KEY@ the text in language LL, and @SPRACHE@ the language's
# code as HTML writes it ("pt-BR"). What stands between <!-- jede-sprache "SEP" --> and
# <!-- /jede-sprache --> is written once for German and once for every language of SPRACHEN,
# SEP between them, with @KEY@ and @SPRACHE@ of that language. Pages that run no script get
# their words this way. A text the catalog lacks stays German.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/TexteLesen.cmake)

# A text as HTML writes it.
function(html_text sprache name var)
    text(${sprache} ${name} _t)
    string(REPLACE "&" "&amp;" _t "${_t}")
    string(REPLACE "<" "&lt;" _t "${_t}")
    string(REPLACE ">" "&gt;" _t "${_t}")
    set(${var} "${_t}" PARENT_SCOPE)
endfunction()

# Part of a page in language `sprache`.
function(uebersetzen teil sprache var)
    string(REPLACE "_" "-" _html ${sprache})
    string(REPLACE "@SPRACHE@" "${_html}" teil "${teil}")
    string(REGEX MATCHALL "@(([a-z][a-z][a-z]?(_[A-Z][A-Z])?):)?[A-Za-z0-9_]+@" _stellen "${teil}")
    list(REMOVE_DUPLICATES _stellen)
    foreach(_s IN LISTS _stellen)
        string(REGEX MATCH "^@(([a-z_A-Z]+):)?([A-Za-z0-9_]+)@$" _ "${_s}")
        set(_sprache "${CMAKE_MATCH_2}")
        if(_sprache STREQUAL "")
            set(_sprache ${sprache})
        endif()
        html_text(${_sprache} ${CMAKE_MATCH_3} _t)
        string(REPLACE "${_s}" "${_t}" teil "${teil}")
    endforeach()
    set(${var} "${teil}" PARENT_SCOPE)
endfunction()

file(READ ${EIN} _seite)
set(_aus "")
set(_zu "<!-- /jede-sprache -->")
string(LENGTH "${_zu}" _zu_laenge)
while(_seite MATCHES "<!-- jede-sprache (\"[^\"]*\" )?-->")
    set(_auf "${CMAKE_MATCH_0}")
    string(REGEX REPLACE "^\"(.*)\" $" "\\1" _trenner "${CMAKE_MATCH_1}")
    string(FIND "${_seite}" "${_auf}" _anfang)
    string(LENGTH "${_auf}" _auf_laenge)
    string(SUBSTRING "${_seite}" 0 ${_anfang} _vorher)
    uebersetzen("${_vorher}" ${SPRACHE} _vorher)
    string(APPEND _aus "${_vorher}")
    math(EXPR _innen_anfang "${_anfang} + ${_auf_laenge}")
    string(SUBSTRING "${_seite}" ${_innen_anfang} -1 _seite)
    string(FIND "${_seite}" "${_zu}" _ende)
    if(_ende EQUAL -1)
        message(FATAL_ERROR "${EIN}: ${_auf} without ${_zu}")
    endif()
    string(SUBSTRING "${_seite}" 0 ${_ende} _vorlage)
    set(_teile)
    foreach(_c IN ITEMS de LISTS SPRACHEN)
        uebersetzen("${_vorlage}" ${_c} _t)
        list(APPEND _teile "${_t}")
    endforeach()
    list(JOIN _teile "${_trenner}" _t)
    string(APPEND _aus "${_t}")
    math(EXPR _nach "${_ende} + ${_zu_laenge}")
    string(SUBSTRING "${_seite}" ${_nach} -1 _seite)
endwhile()
uebersetzen("${_seite}" ${SPRACHE} _seite)
string(APPEND _aus "${_seite}")
file(WRITE ${AUS} "${_aus}")
