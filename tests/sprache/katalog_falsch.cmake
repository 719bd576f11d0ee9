# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The catalog check refuses a translation whose placeholders are not the German text's: each
# case changes one translation of a copy of po/en.po, and the check of that copy must fail
# naming it. The untouched copy passes.
cmake_minimum_required(VERSION 3.25)
file(READ ${PO} _po)
# Each case: the translation as the catalog has it, "=>", the translation as changed.
set(_faelle
    "(%s Taler available)=>(%d Taler available)"                   # another type
    "wage factor %1.2f=>wage factor %1.3f"                         # another precision
    "Taler. Accept?=>Taler %d. Accept?"                            # one more
    "per 100 l, at most %d step\"=>per 100 l, at most one step\""  # one fewer, in a plural form
    "\nmsgstr[1] \"× 100 l more. Cost: %.0f Taler per 100 l, at most %d steps\"=>" # a form missing
    "%s, %d Taler/100 l=>%d Taler/100 l, %s")                      # the order changed
set(_nummer 0)
foreach(_fall IN ITEMS "" ${_faelle})
    math(EXPR _nummer "${_nummer} + 1")
    set(_kopie ${ARBEIT}/fall${_nummer}.po)
    set(_text "${_po}")
    if(NOT _fall STREQUAL "")
        string(REPLACE "=>" ";" _teile "${_fall}")
        list(GET _teile 0 _vorher)
        list(GET _teile 1 _nachher)
        string(FIND "${_text}" "${_vorher}" _stelle)
        if(_stelle EQUAL -1)
            message(FATAL_ERROR "${PO} has no '${_vorher}' to change")
        endif()
        string(REPLACE "${_vorher}" "${_nachher}" _text "${_text}")
    endif()
    file(WRITE ${_kopie} "${_text}")
    execute_process(COMMAND ${CMAKE_COMMAND} -DTABELLE=${TABELLE} -DVORLAGE=${VORLAGE}
        -DKATALOGE=${_kopie} -DARBEIT=${ARBEIT} -DVERSION=${VERSION} -DMSGFMT=${MSGFMT}
        -DMSGATTRIB=${MSGATTRIB} -DMSGCMP=${MSGCMP} -P ${PRUEFUNG}
        RESULT_VARIABLE _rc OUTPUT_VARIABLE _aus ERROR_VARIABLE _aus)
    # CMake wraps its messages: the reason is looked for with the line breaks as blanks.
    string(REGEX REPLACE "[ \n]+" " " _aus "${_aus}")
    if(_fall STREQUAL "")
        if(NOT _rc EQUAL 0)
            message(FATAL_ERROR "the unchanged catalog is refused:\n${_aus}")
        endif()
    elseif(_rc EQUAL 0)
        message(FATAL_ERROR "'${_fall}' is not refused")
    elseif(NOT _aus MATCHES "other placeholders than the German|forms, the header names")
        message(FATAL_ERROR "'${_fall}' is refused, but not for its placeholders:\n${_aus}")
    endif()
endforeach()
message(STATUS "${_nummer} catalogs checked")
