# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DEIN=page.html -DAUS=out.html -DSPRACHE=de|en -DTABELLE=texte.def -DPO=en.po
#       -P SeiteUebersetzen.cmake
# Writes a static page of the browser version with the string table's texts: @KEY@ becomes
# the text of KEY in SPRACHE, @de:KEY@ and @en:KEY@ the text in that language, and
# @SPRACHE@ the language's short name. Pages that run no script get their words this way.
cmake_minimum_required(VERSION 3.25)

# A C string literal's content as text (the escapes the table and the catalog use).
function(entschluesseln literal var)
    string(REPLACE "\\\"" "\"" literal "${literal}")
    string(REPLACE "\\n" "\n" literal "${literal}")
    string(REPLACE "\\\\" "\\" literal "${literal}")
    set(${var} "${literal}" PARENT_SCOPE)
endfunction()

file(STRINGS ${TABELLE} _eintraege ENCODING UTF-8 REGEX "^SUDKO_TEXT\\(")
foreach(_e IN LISTS _eintraege)
    if(_e MATCHES "^SUDKO_TEXT\\(([A-Za-z0-9_]+), *\"([^\"]*)\", *\"(([^\"\\\\]|\\\\.)*)\"\\)$")
        entschluesseln("${CMAKE_MATCH_3}" _de)
        set(_de_${CMAKE_MATCH_1} "${_de}")
        set(_ctxt_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
    endif()
endforeach()

# The catalog's translations, by context and German text; continued strings joined.
file(READ ${PO} _po)
string(REGEX REPLACE "\"\n\"" "" _po "${_po}")
string(REGEX MATCHALL "(msgctxt \"[^\n]*\"\n)?msgid \"[^\n]*\"\nmsgstr \"[^\n]*\"" _paare "${_po}")
foreach(_p IN LISTS _paare)
    string(REGEX MATCH "^(msgctxt \"([^\n]*)\"\n)?msgid \"([^\n]*)\"\nmsgstr \"([^\n]*)\"$" _ "${_p}")
    entschluesseln("${CMAKE_MATCH_3}" _id)
    entschluesseln("${CMAKE_MATCH_4}" _str)
    string(MD5 _schluessel "${CMAKE_MATCH_2}|${_id}")
    set(_en_${_schluessel} "${_str}")
endforeach()

function(text sprache name var)
    if(NOT DEFINED _de_${name})
        message(FATAL_ERROR "${EIN}: ${name} is no key of ${TABELLE}")
    endif()
    set(_t "${_de_${name}}")
    if(sprache STREQUAL "en")
        string(MD5 _schluessel "${_ctxt_${name}}|${_de_${name}}")
        if(DEFINED _en_${_schluessel} AND NOT _en_${_schluessel} STREQUAL "")
            set(_t "${_en_${_schluessel}}")
        endif()
    endif()
    string(REPLACE "&" "&amp;" _t "${_t}")
    string(REPLACE "<" "&lt;" _t "${_t}")
    string(REPLACE ">" "&gt;" _t "${_t}")
    set(${var} "${_t}" PARENT_SCOPE)
endfunction()

file(READ ${EIN} _seite)
string(REPLACE "@SPRACHE@" "${SPRACHE}" _seite "${_seite}")
string(REGEX MATCHALL "@((de|en):)?[A-Za-z0-9_]+@" _stellen "${_seite}")
list(REMOVE_DUPLICATES _stellen)
foreach(_s IN LISTS _stellen)
    string(REGEX MATCH "^@((de|en):)?([A-Za-z0-9_]+)@$" _ "${_s}")
    set(_sprache "${CMAKE_MATCH_2}")
    if(_sprache STREQUAL "")
        set(_sprache ${SPRACHE})
    endif()
    text(${_sprache} ${CMAKE_MATCH_3} _t)
    string(REPLACE "${_s}" "${_t}" _seite "${_seite}")
endforeach()
file(WRITE ${AUS} "${_seite}")
