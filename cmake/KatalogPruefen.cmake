# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the catalogs: the template written from the table equals po/sudko.pot, and every
# catalog passes msgfmt --check with nothing untranslated, fuzzy, obsolete or stale (an entry
# the template no longer has).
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

set(_fehler "")
foreach(_po IN LISTS KATALOGE)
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
