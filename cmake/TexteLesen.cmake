# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Included by the scripts that write files with the string table's texts: reads TABELLE
# (resources/texte.def) and the catalog PO_ORDNER/LL.po of every language LL of SPRACHEN.
# text(LL KEY VAR) sets VAR to the text of KEY in LL ("de" for German); a text the catalog
# lacks stays German.

# A C string literal's content as text (the escapes the table and the catalog use).
function(entschluesseln literal var)
    string(ASCII 31 _us)
    string(REPLACE "${_us}" ";" literal "${literal}")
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

# Each catalog's translations, by context and German text; continued strings joined.
foreach(_c IN LISTS SPRACHEN)
    file(READ ${PO_ORDNER}/${_c}.po _po)
    string(REGEX REPLACE "\"\n\"" "" _po "${_po}")
    # A ";" would part the list of entries; entschluesseln() puts it back.
    string(ASCII 31 _us)
    string(REPLACE ";" "${_us}" _po "${_po}")
    string(REGEX MATCHALL "(msgctxt \"[^\n]*\"\n)?msgid \"[^\n]*\"\nmsgstr \"[^\n]*\"" _paare
        "${_po}")
    foreach(_p IN LISTS _paare)
        string(REGEX MATCH "^(msgctxt \"([^\n]*)\"\n)?msgid \"([^\n]*)\"\nmsgstr \"([^\n]*)\"$" _
            "${_p}")
        entschluesseln("${CMAKE_MATCH_3}" _id)
        entschluesseln("${CMAKE_MATCH_4}" _str)
        string(MD5 _schluessel "${CMAKE_MATCH_2}|${_id}")
        set(_${_c}_${_schluessel} "${_str}")
    endforeach()
endforeach()

function(text sprache name var)
    if(NOT DEFINED _de_${name})
        message(FATAL_ERROR "${EIN}: ${name} is no key of ${TABELLE}")
    endif()
    set(_t "${_de_${name}}")
    if(NOT sprache STREQUAL "de")
        if(NOT sprache IN_LIST SPRACHEN)
            message(FATAL_ERROR "${EIN}: ${sprache} is no language of po/LINGUAS")
        endif()
        string(MD5 _schluessel "${_ctxt_${name}}|${_de_${name}}")
        if(DEFINED _${sprache}_${_schluessel} AND NOT _${sprache}_${_schluessel} STREQUAL "")
            set(_t "${_${sprache}_${_schluessel}}")
        endif()
    endif()
    set(${var} "${_t}" PARENT_SCOPE)
endfunction()

