# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Scripts that cannot be played end with exit 2 and a message instead of a run that reports
# success or never ends: a folder (as argument and on standard input), a missing file, a
# line without end (/dev/zero), a line just past the limit, and a count of rounds past the
# limit. SIM is the runner, ARBEIT a folder to work in. And a run whose reader is gone ends
# at the first write that fails, with exit 1.
file(REMOVE_RECURSE ${ARBEIT})
file(MAKE_DIRECTORY ${ARBEIT})

# pruefe(NAME STDERR-TEXT ARGS... [EINGABE file]): runs SIM, expects exit 2 and STDERR-TEXT.
function(pruefe name erwartet)
    cmake_parse_arguments(P "" "EINGABE" "" ${ARGN})
    set(eingabe)
    if(P_EINGABE)
        set(eingabe INPUT_FILE ${P_EINGABE})
    endif()
    execute_process(COMMAND ${SIM} --seed 1 ${P_UNPARSED_ARGUMENTS} ${eingabe}
        OUTPUT_VARIABLE aus ERROR_VARIABLE fehler RESULT_VARIABLE rc TIMEOUT 60)
    if(NOT rc EQUAL 2)
        message(FATAL_ERROR "${name}: exit ${rc} statt 2 (${fehler})")
    endif()
    string(FIND "${fehler}" "${erwartet}" stelle)
    if(stelle EQUAL -1)
        message(FATAL_ERROR "${name}: erwartet '${erwartet}', gemeldet '${fehler}'")
    endif()
endfunction()

pruefe(ordner "sudko-sim: ${ARBEIT} kann nicht gelesen werden" ${ARBEIT})
pruefe(ordner-eingabe "sudko-sim: - kann nicht gelesen werden" EINGABE ${ARBEIT})
pruefe(fehlt "sudko-sim: ${ARBEIT}/fehlt kann nicht gelesen werden" ${ARBEIT}/fehlt)
pruefe(null "sudko-sim: Zeile 1: Zeile länger als 1048576 Bytes" /dev/zero)

# A comment line of exactly 1 MiB is played over; one byte more is an error in its line.
string(REPEAT "#" 1024 kilo)
string(REPEAT "${kilo}" 1024 mebi)
file(WRITE ${ARBEIT}/genau.script "neu Hans\n${mebi}\nweiter\n")
execute_process(COMMAND ${SIM} --seed 1 ${ARBEIT}/genau.script
    OUTPUT_VARIABLE aus ERROR_VARIABLE fehler RESULT_VARIABLE rc TIMEOUT 60)
if(NOT rc EQUAL 0 OR NOT aus MATCHES "2\\.Runde")
    message(FATAL_ERROR "genau: exit ${rc}, ${fehler}")
endif()
file(WRITE ${ARBEIT}/lang.script "neu Hans\n${mebi}#\nweiter\n")
pruefe(lang "sudko-sim: Zeile 2: Zeile länger als 1048576 Bytes" ${ARBEIT}/lang.script)

file(WRITE ${ARBEIT}/runden.script "neu Hans\nweiter 1000000001\n")
pruefe(runden "sudko-sim: Zeile 2: mehr als 1000000000 Runden: 1000000001" ${ARBEIT}/runden.script)

# A reader that takes one byte and leaves: the run ends at the next write, with exit 1, long
# before the rounds are played and the last line saves the game.
file(WRITE ${ARBEIT}/leser.script "neu Hans\nweiter 200000\nspeichernals ende\n")
execute_process(COMMAND ${SIM} --seed 1 leser.script
    COMMAND head -c 1
    WORKING_DIRECTORY ${ARBEIT}
    OUTPUT_VARIABLE aus ERROR_VARIABLE fehler RESULTS_VARIABLE rcs TIMEOUT 120)
list(GET rcs 0 rc)
if(NOT rc EQUAL 1 OR NOT fehler MATCHES "sudko-sim: die Ausgabe kann nicht geschrieben werden")
    message(FATAL_ERROR "leser: exit ${rc} statt 1 (${fehler})")
endif()
if(EXISTS ${ARBEIT}/ende.SKO)
    message(FATAL_ERROR "leser: das Skript wurde zu Ende gespielt, ohne Leser")
endif()
