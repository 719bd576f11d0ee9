# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the fuzz corpus with SIM (a command line) and VERGLEICH in fresh folders under
# ARBEIT: each script of KORPUS/skript as it is, each file of KORPUS/spieldatei loaded,
# shown and saved again. Transcript, standard error, exit code and every file must agree.

# spielen(FOLDER SCRIPT DATEI PROGRAM...): DATEI (may be "") is copied into FOLDER first;
# the transcript, exit code and standard error end up in FOLDER/ausgabe.txt.
function(spielen ordner skript datei)
    file(REMOVE_RECURSE ${ordner})
    file(MAKE_DIRECTORY ${ordner})
    if(datei)
        file(COPY ${datei} DESTINATION ${ordner})
    endif()
    execute_process(COMMAND ${ARGN} --seed 5 ${skript}
        WORKING_DIRECTORY ${ordner}
        OUTPUT_FILE ${ordner}/ausgabe.txt
        ERROR_FILE ${ordner}/fehler.txt
        RESULT_VARIABLE rc TIMEOUT 120)
    file(READ ${ordner}/fehler.txt fehler)
    file(APPEND ${ordner}/ausgabe.txt "exit ${rc}\n${fehler}")
    file(REMOVE ${ordner}/fehler.txt)
endfunction()

function(vergleichen name skript datei)
    set(a ${ARBEIT}/${name})
    set(b ${ARBEIT}/${name}.vergleich)
    spielen(${a} ${skript} "${datei}" ${SIM})
    spielen(${b} ${skript} "${datei}" ${VERGLEICH})
    file(GLOB_RECURSE unsere RELATIVE ${a} ${a}/*)
    file(GLOB_RECURSE andere RELATIVE ${b} ${b}/*)
    list(SORT unsere)
    list(SORT andere)
    if(NOT unsere STREQUAL andere)
        message(FATAL_ERROR "${name}: andere Dateien: ${unsere} / ${andere}")
    endif()
    foreach(d IN LISTS unsere)
        execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${a}/${d} ${b}/${d}
            RESULT_VARIABLE verschieden)
        if(verschieden)
            message(FATAL_ERROR "${name}: ${d} weicht ab: diff ${a}/${d} ${b}/${d}")
        endif()
    endforeach()
    list(LENGTH unsere n)
    message(STATUS "${name}: ${n} Dateien gleich")
endfunction()

file(REMOVE_RECURSE ${ARBEIT})
file(GLOB skripte ${KORPUS}/skript/*)
foreach(s IN LISTS skripte)
    get_filename_component(n ${s} NAME)
    vergleichen(skript-${n} ${s} "")
endforeach()

file(GLOB dateien ${KORPUS}/spieldatei/*)
foreach(d IN LISTS dateien)
    get_filename_component(n ${d} NAME)
    set(skript ${ARBEIT}/spieldatei-${n}.script)
    file(WRITE ${skript} "laden ${n}\nverlauf\nstatistik\nspeichernals wieder.SKO\nweiter 3\nverlauf\nspeichern\n")
    vergleichen(spieldatei-${n} ${skript} ${d})
endforeach()
