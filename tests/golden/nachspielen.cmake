# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# "sudko-sim --nachspielen" on the final save of befehle.script, edited: a money transfer
# of 20000 Taler in the log made one of 10000 is another game, named by its first value
# that differs (exit 1); a record cut short is a malformed log, named by its line (exit 2);
# a file that is not there cannot be read (exit 2). Then a game at one screen. EMULATOR (may
# be empty) runs SIM.
file(REMOVE_RECURSE ${ARBEIT})
file(MAKE_DIRECTORY ${ARBEIT})
file(GLOB _vorlagen ${QUELLE}/befehle.dateien/*)
file(COPY ${_vorlagen} DESTINATION ${ARBEIT})
execute_process(COMMAND ${EMULATOR} ${SIM} ${QUELLE}/befehle.script
    WORKING_DIRECTORY ${ARBEIT} OUTPUT_QUIET RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0 OR NOT EXISTS ${ARBEIT}/befehle2.SKO)
    message(FATAL_ERROR "befehle.script: exit ${_rc}")
endif()
file(READ ${ARBEIT}/befehle2.SKO _text)

# nachspielen(TEXT NAME RC REGEX): the text written as NAME replays with exit RC and a
# standard error that matches REGEX.
function(nachspielen text name rc muster)
    file(WRITE ${ARBEIT}/${name} "${text}")
    execute_process(COMMAND ${EMULATOR} ${SIM} --nachspielen ${ARBEIT}/${name}
        RESULT_VARIABLE _rc OUTPUT_VARIABLE _aus ERROR_VARIABLE _fehler)
    if(NOT _rc EQUAL rc OR NOT _fehler MATCHES "${muster}" OR NOT _aus STREQUAL "")
        message(FATAL_ERROR "${name}: exit ${_rc} statt ${rc}, \"${_fehler}\" passt nicht zu "
            "\"${muster}\"")
    endif()
    message(STATUS "${name}: exit ${_rc}: ${_fehler}")
endfunction()

# edit(FROM TO VAR): the log's line FROM replaced by TO, which must be there once.
function(aendern von nach var)
    string(FIND "${_text}" "\n${von}\n" _erst)
    string(FIND "${_text}" "\n${von}\n" _letzt REVERSE)
    string(FIND "${_text}" "\nZuege\n" _zuege)
    if(_erst EQUAL -1 OR NOT _erst EQUAL _letzt OR _erst LESS _zuege)
        message(FATAL_ERROR "befehle2.SKO: die Zeile \"${von}\" steht nicht genau einmal im Logbuch")
    endif()
    string(REPLACE "\n${von}\n" "\n${nach}\n" _neu "${_text}")
    set(${var} "${_neu}" PARENT_SCOPE)
endfunction()

nachspielen("${_text}" unveraendert.SKO 0 "^$")
# 100 Taler more sent from Lügstein: the human's money there comes first in the file.
aendern("1 4 0 1 2 20000 %% 1 %#0" "1 4 0 1 2 20100 %% 1 %#0" _geld)
nachspielen("${_geld}" geld.SKO 1
    "^sudko-sim: geld\\[spieler\\]\\[0\\]: -?[0-9]+ statt -?[0-9]+\n$")
# 10000 Taler less sent: the brewery in Thomsdorf that follows cannot be paid for.
aendern("1 4 0 1 2 20000 %% 1 %#0" "1 4 0 1 2 10000 %% 1 %#0" _wenig)
nachspielen("${_wenig}" wenig.SKO 1
    "^sudko-sim: zuege\\[2\\] \\(Befehl 1\\) wird abgelehnt\nsudko-sim: [a-z]+[^\n]*: [^\n]+ statt [^\n]+\n$")
aendern("6 5 0 0 0 0" "6 5 0" _kurz)
nachspielen("${_kurz}" kurz.SKO 2 "^sudko-sim: [^\n]*kurz.SKO: Zeile [0-9]+: zuege\\[17\\] ")
nachspielen("" leer.SKO 2 "^sudko-sim: [^\n]*leer.SKO: Zeile 1: runde: fehlt")
file(REMOVE ${ARBEIT}/fehlt.SKO)
execute_process(COMMAND ${EMULATOR} ${SIM} --nachspielen ${ARBEIT}/fehlt.SKO
    RESULT_VARIABLE _rc ERROR_VARIABLE _fehler)
if(NOT _rc EQUAL 2 OR NOT _fehler MATCHES "fehlt.SKO kann nicht gelesen werden")
    message(FATAL_ERROR "fehlt.SKO: exit ${_rc}: ${_fehler}")
endif()

# A game at one screen: the final save of dreispieler.script replays as it is; with the third
# human's name changed in the log, the game it gives differs in that human's seat.
file(GLOB _vorlagen ${QUELLE}/dreispieler.dateien/*)
file(COPY ${_vorlagen} DESTINATION ${ARBEIT})
execute_process(COMMAND ${EMULATOR} ${SIM} ${QUELLE}/dreispieler.script
    WORKING_DIRECTORY ${ARBEIT} OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0 OR NOT EXISTS ${ARBEIT}/runde3.SKO)
    message(FATAL_ERROR "dreispieler.script: exit ${_rc}")
endif()
file(READ ${ARBEIT}/runde3.SKO _text)
nachspielen("${_text}" drei.SKO 0 "^$")
aendern("1 113 0 1 1 Carla 0" "1 113 0 1 1 Clara 0" _clara)
nachspielen("${_clara}" clara.SKO 1 "^sudko-sim: sitz\\[2\\]: 8 0 Clara statt 8 0 Carla\n$")
