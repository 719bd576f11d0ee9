# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the catalogs: the template written from the table equals po/sudko.pot, and every
# catalog passes msgfmt --check with nothing untranslated, fuzzy, obsolete or stale (an entry
# the template no longer has), with as many forms of each plural entry as its Plural-Forms
# names, and with the German text's printf conversions in every translation and every form,
# in their order (precision, length and type; a translation may leave out flags and width,
# which only pad).
cmake_minimum_required(VERSION 3.25)
foreach(_werkzeug MSGFMT MSGATTRIB MSGCMP)
    if(NOT ${_werkzeug} OR NOT EXISTS "${${_werkzeug}}")
        message(FATAL_ERROR "gettext is missing (${_werkzeug}); install the package gettext")
    endif()
endforeach()

set(_neu ${ARBEIT}/sudko.pot)
execute_process(COMMAND ${CMAKE_COMMAND} -DTABELLE=${TABELLE} -DAUS=${_neu} -DVERSION=${VERSION}
    -P ${CMAKE_CURRENT_LIST_DIR}/PotAusTabelle.cmake RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "the template cannot be written from ${TABELLE}")
endif()
file(READ ${_neu} _neuer_text)
file(READ ${VORLAGE} _alter_text)
if(NOT _neuer_text STREQUAL _alter_text)
    message(FATAL_ERROR "${VORLAGE} is not current: run `cmake --build BUILD --target pot`, "
        "then msgmerge --update on the catalogs (${_neu} is the current template)")
endif()

# The conversions of a text, in order, as "precision+length+type" separated by blanks.
function(umwandlungen text var)
    string(REPLACE "%%" "" text "${text}")
    string(REGEX MATCHALL "%[-+ #0]*[0-9*]*(\\.[0-9*]*)?(hh|h|ll|l|L)?[diouxXeEfFgGcs]" _alle
        "${text}")
    set(_aus "")
    foreach(_u IN LISTS _alle)
        string(REGEX REPLACE "^%[-+ #0]*[0-9*]*" "" _u "${_u}")
        string(APPEND _aus " ${_u}")
    endforeach()
    set(${var} "${_aus}" PARENT_SCOPE)
endfunction()

# The entries of a catalog whose translations do not keep the German text's conversions, or
# whose plural entries have another number of forms than the header names.
function(platzhalter_pruefen po var)
    file(READ ${po} _text)
    string(REPLACE ";" "\\073" _text "${_text}")
    string(REPLACE "[" "<" _text "${_text}")
    string(REPLACE "]" ">" _text "${_text}")
    string(REGEX REPLACE "\"\n\"" "" _text "${_text}")
    set(_formen 2)
    if(_text MATCHES "Plural-Forms: *nplurals *= *([0-9]+)")
        set(_formen ${CMAKE_MATCH_1})
    endif()
    string(REPLACE "\n\n" ";" _eintraege "${_text}")
    set(_aus "")
    foreach(_e IN LISTS _eintraege)
        set(_e "\n${_e}")
        if(_e MATCHES "\n#~" OR NOT _e MATCHES "\nmsgid \"([^\n]*)\"")
            continue()
        endif()
        set(_id "${CMAKE_MATCH_1}")
        if(_id STREQUAL "")
            continue()
        endif()
        umwandlungen("${_id}" _soll)
        string(REGEX MATCHALL "\nmsgstr(<[0-9]+>)? \"[^\n]*\"" _strs "${_e}")
        list(LENGTH _strs _n)
        if(_e MATCHES "\nmsgid_plural " AND NOT _n EQUAL _formen)
            string(APPEND _aus "  \"${_id}\": ${_n} forms, the header names ${_formen}\n")
        endif()
        foreach(_s IN LISTS _strs)
            string(REGEX REPLACE "^\nmsgstr(<[0-9]+>)? \"(.*)\"$" "\\2" _s "${_s}")
            if(_s STREQUAL "")
                continue()
            endif()
            umwandlungen("${_s}" _ist)
            if(NOT _ist STREQUAL _soll)
                string(APPEND _aus "  \"${_s}\" has the conversions (${_ist} ) where \"${_id}\" "
                    "has (${_soll} )\n")
            endif()
        endforeach()
    endforeach()
    set(${var} "${_aus}" PARENT_SCOPE)
endfunction()

set(_fehler "")
foreach(_po IN LISTS KATALOGE)
    platzhalter_pruefen(${_po} _falsch)
    if(NOT _falsch STREQUAL "")
        string(APPEND _fehler "${_po}: translations with other placeholders than the German:\n"
            "${_falsch}")
    endif()
    execute_process(COMMAND ${MSGFMT} --check --statistics -o /dev/null ${_po}
        RESULT_VARIABLE _rc OUTPUT_VARIABLE _aus ERROR_VARIABLE _aus)
    if(NOT _rc EQUAL 0)
        string(APPEND _fehler "msgfmt --check ${_po}:\n${_aus}\n")
    elseif(_aus MATCHES "untranslated|fuzzy")
        string(APPEND _fehler "${_po}: ${_aus}")
    endif()
    execute_process(COMMAND ${MSGATTRIB} --only-obsolete ${_po} OUTPUT_VARIABLE _alt)
    if(_alt MATCHES "#~ msgid")
        string(APPEND _fehler "${_po} keeps obsolete entries:\n${_alt}\n")
    endif()
    # Every entry of the template is translated, and the catalog has none the template lacks.
    execute_process(COMMAND ${MSGCMP} ${_po} ${_neu} RESULT_VARIABLE _rc ERROR_VARIABLE _aus)
    if(NOT _rc EQUAL 0)
        string(APPEND _fehler "${_po} misses texts of the template:\n${_aus}\n")
    endif()
    execute_process(COMMAND ${MSGCMP} --use-untranslated ${_neu} ${_po}
        RESULT_VARIABLE _rc ERROR_VARIABLE _aus)
    if(NOT _rc EQUAL 0)
        string(APPEND _fehler "${_po} has texts the template no longer has:\n${_aus}\n")
    endif()
endforeach()
if(NOT _fehler STREQUAL "")
    message(FATAL_ERROR "${_fehler}")
endif()
