# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays one golden script in a fresh folder and compares its output. EMULATOR (may be empty)
# runs SIM; VERGLEICH (may be empty) is a second sudko-sim whose files must equal SIM's.
# With SPRACHE set the script is played in that language; DEUTSCH is then the German
# transcript, whose numbers every line must have, and the German run's files must be ours.

# spielen(FOLDER PROGRAM...): plays the script in a fresh FOLDER; the transcript, the exit
# code and standard error end up in FOLDER/ausgabe.txt.
function(spielen ordner)
    file(REMOVE_RECURSE ${ordner})
    file(MAKE_DIRECTORY ${ordner})
    # Files a script starts from (saved games) lie in NAME.dateien/ and are copied in first.
    get_filename_component(_ordner ${SKRIPT} DIRECTORY)
    get_filename_component(_name ${SKRIPT} NAME_WE)
    if(IS_DIRECTORY ${_ordner}/${_name}.dateien)
        file(GLOB _vorlagen ${_ordner}/${_name}.dateien/*)
        file(COPY ${_vorlagen} DESTINATION ${ordner})
    endif()
    execute_process(COMMAND ${ARGN} ${SKRIPT}
        WORKING_DIRECTORY ${ordner}
        OUTPUT_FILE ${ordner}/ausgabe.txt
        ERROR_FILE ${ordner}/fehler.txt
        RESULT_VARIABLE rc)
    file(READ ${ordner}/fehler.txt fehler)
    file(APPEND ${ordner}/ausgabe.txt "exit ${rc}\n${fehler}")
endfunction()

# NAME.optionen, when present, holds the runner's options for the script (one line).
set(_optionen)
get_filename_component(_ordner ${SKRIPT} DIRECTORY)
get_filename_component(_name ${SKRIPT} NAME_WE)
if(EXISTS ${_ordner}/${_name}.optionen)
    file(STRINGS ${_ordner}/${_name}.optionen _zeilen)
    separate_arguments(_optionen UNIX_COMMAND "${_zeilen}")
endif()
set(_sprache ${_optionen})
if(SPRACHE)
    list(APPEND _sprache --sprache ${SPRACHE})
endif()
spielen(${ARBEIT} ${EMULATOR} ${SIM} ${_sprache})
# Every save the script wrote holds the game's log, and the log played from its start gives
# the game the file holds. A file the script started from is its own case, unless the script
# wrote it again.
if(NOT SPRACHE)
    file(GLOB _geschrieben RELATIVE ${ARBEIT} ${ARBEIT}/*)
    list(REMOVE_ITEM _geschrieben ausgabe.txt fehler.txt)
    foreach(_datei IN LISTS _geschrieben)
        if(IS_DIRECTORY ${ARBEIT}/${_datei})
            continue()
        endif()
        if(EXISTS ${_ordner}/${_name}.dateien/${_datei})
            execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
                ${_ordner}/${_name}.dateien/${_datei} ${ARBEIT}/${_datei} RESULT_VARIABLE _anders)
            if(NOT _anders)
                continue()
            endif()
        endif()
        # Under a plain name beside the folder: a name that is no UTF-8 does not pass every
        # runner's command line, and the folder holds what the script wrote only.
        execute_process(COMMAND ${CMAKE_COMMAND} -E copy ${ARBEIT}/${_datei}
            ${ARBEIT}.nachspielen.SKO)
        execute_process(COMMAND ${EMULATOR} ${SIM} --nachspielen ${ARBEIT}.nachspielen.SKO
            RESULT_VARIABLE _rc ERROR_VARIABLE _fehler)
        if(NOT _rc EQUAL 0)
            message(FATAL_ERROR "${_datei}: --nachspielen endet mit ${_rc}: ${_fehler}")
        endif()
    endforeach()
endif()

# In another language the whole transcript is compared where there is one to compare with.
set(anders FALSE)
if(NOT SPRACHE OR EXISTS ${ERWARTET})
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${ERWARTET} ${ARBEIT}/ausgabe.txt
        RESULT_VARIABLE anders)
endif()
if(anders)
    message(FATAL_ERROR "Die Ausgabe weicht ab: ${ARBEIT}/ausgabe.txt (erwartet: ${ERWARTET})\n"
        "diff -u ${ERWARTET} ${ARBEIT}/ausgabe.txt")
endif()
if(EXISTS ${GLEICH})
    file(STRINGS ${GLEICH} paare)
    foreach(paar IN LISTS paare)
        separate_arguments(dateien UNIX_COMMAND "${paar}")
        list(GET dateien 0 a)
        list(GET dateien 1 b)
        execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${ARBEIT}/${a} ${ARBEIT}/${b}
            RESULT_VARIABLE verschieden)
        if(verschieden)
            message(FATAL_ERROR "${a} und ${b} sind nicht gleich (${ARBEIT})")
        endif()
    endforeach()
endif()

# zahlen(FILE VAR): the numbers of each line of FILE, a line of VAR each ("|" for none).
function(zahlen datei var)
    file(READ ${datei} text)
    # Lists split at ";" and keep "[...]" together; neither is part of a number.
    string(REGEX REPLACE "[][;]" " " text "${text}")
    string(REPLACE "\n" ";" zeilen "${text}")
    set(aus)
    foreach(zeile IN LISTS zeilen)
        string(REGEX MATCHALL "-?[0-9]+([.][0-9]+)?" z "${zeile}")
        string(REPLACE ";" " " z "|${z}")
        list(APPEND aus "${z}")
    endforeach()
    set(${var} "${aus}" PARENT_SCOPE)
endfunction()

if(SPRACHE)
    # Only words change: line for line the same numbers as the German transcript ...
    zahlen(${DEUTSCH} deutsch)
    zahlen(${ARBEIT}/ausgabe.txt unsere)
    list(LENGTH deutsch n_deutsch)
    list(LENGTH unsere n_unsere)
    if(NOT n_deutsch EQUAL n_unsere)
        message(FATAL_ERROR "${n_unsere} Zeilen statt ${n_deutsch} wie ${DEUTSCH}")
    endif()
    math(EXPR letzte "${n_deutsch} - 1")
    foreach(i RANGE ${letzte})
        list(GET deutsch ${i} a)
        list(GET unsere ${i} b)
        if(NOT a STREQUAL b)
            math(EXPR zeile "${i} + 1")
            message(FATAL_ERROR "Zeile ${zeile}: andere Zahlen als ${DEUTSCH}: ${b} statt ${a}")
        endif()
    endforeach()
    # ... and the same files, byte for byte, as the German run writes.
    spielen(${ARBEIT}.de ${EMULATOR} ${SIM} ${_optionen})
    file(GLOB_RECURSE unsere RELATIVE ${ARBEIT} ${ARBEIT}/*)
    file(GLOB_RECURSE deutsche RELATIVE ${ARBEIT}.de ${ARBEIT}.de/*)
    list(REMOVE_ITEM unsere ausgabe.txt fehler.txt)
    list(REMOVE_ITEM deutsche ausgabe.txt fehler.txt)
    list(SORT unsere)
    list(SORT deutsche)
    if(NOT unsere STREQUAL deutsche)
        message(FATAL_ERROR "Andere Dateien als auf Deutsch: ${unsere} / ${deutsche}")
    endif()
    foreach(datei IN LISTS unsere)
        execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
            ${ARBEIT}/${datei} ${ARBEIT}.de/${datei} RESULT_VARIABLE verschieden)
        if(verschieden)
            message(FATAL_ERROR "${datei} weicht von der deutschen Partie ab: "
                "diff ${ARBEIT}/${datei} ${ARBEIT}.de/${datei}")
        endif()
    endforeach()
    list(LENGTH unsere anzahl)
    message(STATUS "${anzahl} Dateien gleich wie auf Deutsch: ${unsere}")
endif()

if(VERGLEICH)
    # Every file both runs leave (transcript and save files) must be the same, byte for byte.
    spielen(${ARBEIT}.vergleich ${VERGLEICH} ${_sprache})
    file(GLOB_RECURSE unsere RELATIVE ${ARBEIT} ${ARBEIT}/*)
    file(GLOB_RECURSE andere RELATIVE ${ARBEIT}.vergleich ${ARBEIT}.vergleich/*)
    list(SORT unsere)
    list(SORT andere)
    if(NOT unsere STREQUAL andere)
        message(FATAL_ERROR "Andere Dateien als mit ${VERGLEICH}: ${unsere} / ${andere}")
    endif()
    foreach(datei IN LISTS unsere)
        execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
            ${ARBEIT}/${datei} ${ARBEIT}.vergleich/${datei}
            RESULT_VARIABLE verschieden)
        if(verschieden)
            message(FATAL_ERROR "${datei} weicht von ${VERGLEICH} ab: "
                "diff ${ARBEIT}/${datei} ${ARBEIT}.vergleich/${datei}")
        endif()
    endforeach()
    list(LENGTH unsere anzahl)
    message(STATUS "${anzahl} Dateien gleich wie mit ${VERGLEICH}: ${unsere}")

    # NAME.laden, when present, loads the files the script wrote: each program plays it in
    # the folder the other one left, and the two transcripts must be the same.
    get_filename_component(_ordner ${SKRIPT} DIRECTORY)
    get_filename_component(_name ${SKRIPT} NAME_WE)
    if(EXISTS ${_ordner}/${_name}.laden)
        execute_process(COMMAND ${EMULATOR} ${SIM} ${_ordner}/${_name}.laden
            WORKING_DIRECTORY ${ARBEIT}.vergleich
            OUTPUT_VARIABLE unsere_ausgabe ERROR_VARIABLE unsere_fehler RESULT_VARIABLE unser_rc)
        execute_process(COMMAND ${VERGLEICH} ${_ordner}/${_name}.laden
            WORKING_DIRECTORY ${ARBEIT}
            OUTPUT_VARIABLE andere_ausgabe ERROR_VARIABLE andere_fehler RESULT_VARIABLE anderer_rc)
        if(NOT unser_rc EQUAL 0 OR NOT anderer_rc EQUAL 0)
            message(FATAL_ERROR "${_name}.laden: exit ${unser_rc} / ${anderer_rc}: "
                "${unsere_fehler} / ${andere_fehler}")
        endif()
        if(NOT unsere_ausgabe STREQUAL andere_ausgabe OR NOT unsere_fehler STREQUAL andere_fehler)
            file(WRITE ${ARBEIT}/laden.unsere.txt "${unsere_ausgabe}${unsere_fehler}")
            file(WRITE ${ARBEIT}/laden.andere.txt "${andere_ausgabe}${andere_fehler}")
            message(FATAL_ERROR "${_name}.laden: die Dateien des einen laden anders beim anderen: "
                "diff ${ARBEIT}/laden.unsere.txt ${ARBEIT}/laden.andere.txt")
        endif()
        message(STATUS "${_name}.laden: jeder lädt die Dateien des anderen gleich")
    endif()
endif()
