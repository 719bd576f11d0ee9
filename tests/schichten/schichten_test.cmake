# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# cmake -DPRUEFUNG=check -DSCHICHTEN=a,b -DDARF_UI=... -DDARF_DARSTELLUNG=... -DBAUM=folder -P this
# Runs the layer check on a tree of one source per case: a forbidden include must fail the
# check and be named in its message, an allowed one must pass it.
cmake_minimum_required(VERSION 3.25)

# folder | "nein" (refused) or "ja" (allowed) | the source's include line
set(_faelle
    "ui|nein|#include \"game/x.h\""
    "ui|nein|#include <ai/computer.h>"
    "ui|nein|#include \"../ai/computer.h\""
    "ui|nein|  #  include   <commands/../ai/computer.h>"
    "ui|nein|#include \"darstellung/../savegame/spieldatei.cpp\""
    "ui|nein|#include \"./../game/geld.h\""
    "ui|nein|#include <sim/skript.h>"
    "ui|ja|#include \"commands/regelwerk.h\""
    "ui|ja|#include <game/transfer.h>"
    "ui|ja|#include \"../darstellung/bindung.h\""
    "ui|ja|#include <darstellung/../resources/texte.h>"
    "ui|ja|#include \"eigen.h\""
    "ui|ja|#include \"ui/eigen.h\""
    "ui|ja|#include <sys/stat.h>"
    "ui|ja|#include <QWidget>"
    "ui|ja|#include \"../../ausserhalb/ai/computer.h\""
    "darstellung|nein|#include <QString>"
    "darstellung|nein|#include \"../ai/computer.h\""
    "darstellung|ja|#include \"../game/spielstand.h\"")

set(_fehler "")
set(_nummer 0)
foreach(_fall IN LISTS _faelle)
    math(EXPR _nummer "${_nummer} + 1")
    string(REGEX MATCH "^([^|]+)\\|([^|]+)\\|(.*)$" _ "${_fall}")
    set(_ordner "${CMAKE_MATCH_1}")
    set(_erwartet "${CMAKE_MATCH_2}")
    set(_zeile "${CMAKE_MATCH_3}")
    set(_wurzel "${BAUM}/${_nummer}")
    file(REMOVE_RECURSE "${_wurzel}")
    file(WRITE "${_wurzel}/${_ordner}/eigen.h" "#pragma once\n")
    file(WRITE "${_wurzel}/${_ordner}/fall.cpp" "// a case\n${_zeile}\nint f();\n")
    if(_ordner STREQUAL "ui")
        set(_darf "${DARF_UI}")
        set(_ohne_qt OFF)
    else()
        set(_darf "${DARF_DARSTELLUNG}")
        set(_ohne_qt ON)
    endif()
    execute_process(
        COMMAND ${CMAKE_COMMAND} -DORDNER=${_ordner} -DDARF=${_darf} -DSCHICHTEN=${SCHICHTEN}
            -DOHNE_QT=${_ohne_qt} -DWURZEL=${_wurzel} -DSTEMPEL=${_wurzel}/geprueft
            -P ${PRUEFUNG}
        RESULT_VARIABLE _ergebnis
        OUTPUT_VARIABLE _ausgabe
        ERROR_VARIABLE _ausgabe)
    if(_erwartet STREQUAL "nein")
        if(_ergebnis EQUAL 0 OR EXISTS "${_wurzel}/geprueft")
            string(APPEND _fehler "  ${_ordner}/: passed, should fail: ${_zeile}\n")
        else()
            string(FIND "${_ausgabe}" "${_ordner}/fall.cpp: ${_zeile}" _stelle)
            if(_stelle LESS 0)
                string(APPEND _fehler
                    "  ${_ordner}/: failed without naming ${_zeile}:\n${_ausgabe}\n")
            endif()
        endif()
    elseif(NOT _ergebnis EQUAL 0 OR NOT EXISTS "${_wurzel}/geprueft")
        string(APPEND _fehler "  ${_ordner}/: failed, should pass: ${_zeile}\n${_ausgabe}\n")
    endif()
endforeach()
if(_fehler)
    message(FATAL_ERROR "The layer check is wrong:\n${_fehler}")
endif()
message(STATUS "${_nummer} cases as expected")
