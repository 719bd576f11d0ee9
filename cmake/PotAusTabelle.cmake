# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DTABELLE=resources/texte.def -DAUS=sudko.pot -DVERSION=1.0.0 -P PotAusTabelle.cmake
# Writes the translators' template from the string table: one entry for each
# SUDKO_TEXT(key, "context", "German") line (SUDKO_MEHRZAHL(key, "context", "singular",
# "plural") for a text in plural forms), with the comment lines right above it and the
# key for the translators. The table's strings are C literals, which is what PO writes too.
cmake_minimum_required(VERSION 3.25)
file(READ ${TABELLE} _tabelle)
set(_us "")
string(ASCII 31 _us)
string(ASCII 30 _ls)
string(REPLACE ";" "${_us}" _tabelle "${_tabelle}")
string(REPLACE "[" "${_ls}" _tabelle "${_tabelle}")
string(REPLACE "\n" ";" _zeilen "${_tabelle}")

set(_aus "# Template of the texts of SUDKO!, written from resources/texte.def.
# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
#, fuzzy
msgid \"\"
msgstr \"\"
\"Project-Id-Version: sudko ${VERSION}\\n\"
\"Report-Msgid-Bugs-To: \\n\"
\"Language-Team: \\n\"
\"Language: \\n\"
\"MIME-Version: 1.0\\n\"
\"Content-Type: text/plain; charset=UTF-8\\n\"
\"Content-Transfer-Encoding: 8bit\\n\"
\"Plural-Forms: nplurals=INTEGER; plural=EXPRESSION;\\n\"
")
set(_kommentar "")
set(_gesehen "")
set(_nummer 0)
set(_literal "\"(([^\"\\\\]|\\\\.)*)\"")
foreach(_z IN LISTS _zeilen)
    math(EXPR _nummer "${_nummer} + 1")
    if(_z MATCHES "^// ?(.*)$")
        list(APPEND _kommentar "${CMAKE_MATCH_1}")
    elseif(_z MATCHES "^SUDKO_TEXT\\(([A-Za-z0-9_]+), *${_literal}, *${_literal}\\)$" OR
           _z MATCHES "^SUDKO_MEHRZAHL\\(([A-Za-z0-9_]+), *${_literal}, *${_literal}, *${_literal}\\)$")
        # Matched again alone, so that the groups are those of the line's own form.
        set(_plural "")
        if(_z MATCHES "^SUDKO_MEHRZAHL\\(([A-Za-z0-9_]+), *${_literal}, *${_literal}, *${_literal}\\)$")
            set(_plural "${CMAKE_MATCH_6}")
            if(_plural STREQUAL "")
                message(FATAL_ERROR "${TABELLE}:${_nummer}: ${CMAKE_MATCH_1} has an empty plural")
            endif()
        else()
            string(REGEX MATCH "^SUDKO_TEXT\\(([A-Za-z0-9_]+), *${_literal}, *${_literal}\\)$" _ "${_z}")
        endif()
        set(_name "${CMAKE_MATCH_1}")
        set(_ctxt "${CMAKE_MATCH_2}")
        set(_id "${CMAKE_MATCH_4}")
        if(_id STREQUAL "")
            message(FATAL_ERROR "${TABELLE}:${_nummer}: ${_name} is empty; use Text::Keiner")
        endif()
        set(_schluessel "${_ctxt}${_us}${_id}")
        if("${_schluessel}" IN_LIST _gesehen)
            message(FATAL_ERROR "${TABELLE}:${_nummer}: ${_name} repeats a text of the table; "
                "one entry serves every place, or a context tells them apart")
        endif()
        list(APPEND _gesehen "${_schluessel}")
        string(APPEND _aus "\n#. ${_name}\n")
        foreach(_k IN LISTS _kommentar)
            string(APPEND _aus "#. ${_k}\n")
        endforeach()
        # A text with a printf conversion is a format, and the catalog checks keep the
        # conversions of a translation; a "%" without one marks a plain text.
        if(_id MATCHES "%[-+ #0]*[0-9]*(\\.[0-9]*)?(hh|h|ll|l|L)?[diouxXeEfFgGcs%]")
            string(APPEND _aus "#, c-format\n")
        elseif(_id MATCHES "%")
            string(APPEND _aus "#, no-c-format\n")
        endif()
        if(NOT _ctxt STREQUAL "")
            string(APPEND _aus "msgctxt \"${_ctxt}\"\n")
        endif()
        if(NOT _plural STREQUAL "")
            string(APPEND _aus "msgid \"${_id}\"\nmsgid_plural \"${_plural}\"\n"
                "msgstr[0] \"\"\nmsgstr[1] \"\"\n")
        else()
            string(APPEND _aus "msgid \"${_id}\"\nmsgstr \"\"\n")
        endif()
        set(_kommentar "")
    elseif(_z STREQUAL "")
        set(_kommentar "")
    else()
        message(FATAL_ERROR "${TABELLE}:${_nummer}: not an entry of the table: ${_z}")
    endif()
endforeach()
string(REPLACE "${_us}" ";" _aus "${_aus}")
string(REPLACE "${_ls}" "[" _aus "${_aus}")
file(WRITE ${AUS} "${_aus}")
