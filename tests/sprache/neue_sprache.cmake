# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# A new language is a catalog and a line: copies the source tree, adds the language qaa made
# from po/en.po with every translation changed, names it in po/LINGUAS, builds the runner
# from the copy and plays a short game in it. Nothing else of the copy is changed.
# cmake -DQUELLE=source -DARBEIT=folder -DGENERATOR=... -DCOMPILER=... -P neue_sprache.cmake
cmake_minimum_required(VERSION 3.25)
set(_baum ${ARBEIT}/quelle)
set(_bau ${ARBEIT}/bau)
file(REMOVE_RECURSE ${_baum})
file(MAKE_DIRECTORY ${_baum})
# The tree without build folders, installed packages and the repository's history.
file(GLOB _teile RELATIVE ${QUELLE} ${QUELLE}/* ${QUELLE}/.[a-z]*)
foreach(_t IN LISTS _teile)
    if(NOT _t MATCHES "^(build.*|node_modules|\\.git)$")
        file(COPY ${QUELLE}/${_t} DESTINATION ${_baum})
    endif()
endforeach()

# The new catalog: English with "qaa " before every translation.
file(READ ${_baum}/po/en.po _po)
string(REGEX REPLACE "\nmsgstr \"([^\"])" "\nmsgstr \"qaa \\1" _po "${_po}")
string(REGEX REPLACE "\nmsgstr.([0-9]). \"([^\"])" "\nmsgstr[\\1] \"qaa \\2" _po "${_po}")
string(REGEX REPLACE "\"Language: [^\\\\]*\\\\n\"" "\"Language: qaa\\\\n\"" _po "${_po}")
file(WRITE ${_baum}/po/qaa.po "${_po}")
file(APPEND ${_baum}/po/LINGUAS "qaa\n")

execute_process(COMMAND ${CMAKE_COMMAND} -S ${_baum} -B ${_bau} -G "${GENERATOR}"
    -DCMAKE_CXX_COMPILER=${COMPILER} -DCMAKE_BUILD_TYPE=Release
    -DSUDKO_UI=OFF -DSUDKO_TESTS=OFF -DSUDKO_BENCH=OFF
    RESULT_VARIABLE _rc OUTPUT_VARIABLE _aus ERROR_VARIABLE _aus)
if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "the copy with qaa does not configure:\n${_aus}")
endif()
if(NOT _aus MATCHES "Languages: de \\(source\\), [a-z, ]*qaa")
    message(FATAL_ERROR "the configure step does not name qaa:\n${_aus}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${_bau} --target sudko-sim -j2
    RESULT_VARIABLE _rc OUTPUT_VARIABLE _aus ERROR_VARIABLE _aus)
if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "the runner does not build with qaa:\n${_aus}")
endif()

set(_sim ${_bau}/sim/sudko-sim)
file(WRITE ${ARBEIT}/spiel.script "neu Erika Mustermann\nweiter\n")
execute_process(COMMAND ${_sim} --seed 1 --sprache qaa ${ARBEIT}/spiel.script
    RESULT_VARIABLE _rc OUTPUT_VARIABLE _qaa ERROR_VARIABLE _fehler)
if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "sudko-sim --sprache qaa: exit ${_rc}: ${_fehler}")
endif()
execute_process(COMMAND ${_sim} --seed 1 --sprache en ${ARBEIT}/spiel.script
    OUTPUT_VARIABLE _en)
# The new texts show where the English ones did, with the same numbers.
string(REPLACE "qaa " "" _ohne "${_qaa}")
if(NOT _ohne STREQUAL _en OR NOT _qaa MATCHES "qaa You take over the brewery")
    message(FATAL_ERROR "qaa does not show its texts:\n${_qaa}\nEnglish:\n${_en}")
endif()
# The runner names the new language among those it takes.
execute_process(COMMAND ${_sim} --sprache xx RESULT_VARIABLE _rc ERROR_VARIABLE _aufruf)
if(NOT _aufruf MATCHES "--sprache de\\|en\\|[a-z|]*qaa")
    message(FATAL_ERROR "the runner's usage does not name qaa: ${_aufruf}")
endif()

# Only the catalog and the list are new or changed.
file(GLOB_RECURSE _kopie RELATIVE ${_baum} ${_baum}/*)
foreach(_d IN LISTS _kopie)
    if(_d STREQUAL "po/qaa.po" OR _d STREQUAL "po/LINGUAS")
        continue()
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${_baum}/${_d} ${QUELLE}/${_d}
        RESULT_VARIABLE _anders)
    if(_anders)
        message(FATAL_ERROR "${_d} of the copy differs from the source")
    endif()
endforeach()
message(STATUS "qaa: ${_qaa}")
