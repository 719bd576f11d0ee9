# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The folders as layers. sudko_schicht(ORDNER folder [ZIEL library] [OHNE_QT] DARF entry...)
# says which headers a folder may include: an entry is a folder (every header in it) or, with
# a slash, one header by its path from the source root ("commands/regelwerk.h"). With OHNE_QT
# the folder includes no Qt header. Its library, where it has one, links exactly the
# libraries of the folders named (or whose headers are named); and every build checks the
# includes of the folder's sources, in every form (see schichten_pruefen.cmake), so that an
# include of any other header of the project (an upward one, or one behind a seam) does not
# build. BAUT names further targets built from the folder's sources (a program, a library
# that links other libraries than the layers'): they too are built only after the check has
# passed, and link nothing for it. Folders that no sudko_schicht names are not checked and
# may be included by any.

set_property(GLOBAL PROPERTY SUDKO_SCHICHTEN "")

function(sudko_schicht)
    cmake_parse_arguments(A "OHNE_QT" "ORDNER;ZIEL" "DARF;BAUT" ${ARGN})
    set_property(GLOBAL APPEND PROPERTY SUDKO_SCHICHTEN ${A_ORDNER})
    set_property(GLOBAL PROPERTY SUDKO_SCHICHT_${A_ORDNER}_DARF "${A_DARF}")
    set_property(GLOBAL PROPERTY SUDKO_SCHICHT_${A_ORDNER}_ZIEL "${A_ZIEL}")
    set_property(GLOBAL PROPERTY SUDKO_SCHICHT_${A_ORDNER}_BAUT "${A_BAUT}")
    set_property(GLOBAL PROPERTY SUDKO_SCHICHT_${A_ORDNER}_OHNE_QT ${A_OHNE_QT})
    if(A_ZIEL AND TARGET ${A_ZIEL})
        target_include_directories(${A_ZIEL} PUBLIC ${PROJECT_SOURCE_DIR})
        set(_ordner ${A_DARF})
        list(TRANSFORM _ordner REPLACE "/.*$" "")
        list(REMOVE_DUPLICATES _ordner)
        foreach(_o IN LISTS _ordner)
            get_property(_z GLOBAL PROPERTY SUDKO_SCHICHT_${_o}_ZIEL)
            if(_z AND TARGET ${_z})
                target_link_libraries(${A_ZIEL} PUBLIC ${_z})
            endif()
        endforeach()
    endif()
endfunction()

# After the last sudko_schicht: one check per folder, run again whenever one of its sources
# changes. A folder's library is built only after its check has passed.
function(sudko_schichten_pruefen)
    get_property(_alle GLOBAL PROPERTY SUDKO_SCHICHTEN)
    string(REPLACE ";" "," _alle_text "${_alle}")
    foreach(_o IN LISTS _alle)
        get_property(_darf GLOBAL PROPERTY SUDKO_SCHICHT_${_o}_DARF)
        get_property(_ziel GLOBAL PROPERTY SUDKO_SCHICHT_${_o}_ZIEL)
        get_property(_ohne_qt GLOBAL PROPERTY SUDKO_SCHICHT_${_o}_OHNE_QT)
        string(REPLACE ";" "," _darf_text "${_darf}")
        file(GLOB_RECURSE _dateien CONFIGURE_DEPENDS
            ${PROJECT_SOURCE_DIR}/${_o}/*.cpp ${PROJECT_SOURCE_DIR}/${_o}/*.h)
        set(_stempel ${PROJECT_BINARY_DIR}/schichten/${_o}.geprueft)
        add_custom_command(OUTPUT ${_stempel}
            COMMAND ${CMAKE_COMMAND} -DORDNER=${_o} -DDARF=${_darf_text}
                -DSCHICHTEN=${_alle_text} -DOHNE_QT=${_ohne_qt} -DWURZEL=${PROJECT_SOURCE_DIR}
                -DSTEMPEL=${_stempel}
                -P ${PROJECT_SOURCE_DIR}/cmake/schichten_pruefen.cmake
            DEPENDS ${_dateien} ${PROJECT_SOURCE_DIR}/cmake/schichten_pruefen.cmake
            COMMENT "Checking the includes of ${_o}/"
            VERBATIM)
        add_custom_target(schicht_${_o} ALL DEPENDS ${_stempel})
        get_property(_baut GLOBAL PROPERTY SUDKO_SCHICHT_${_o}_BAUT)
        foreach(_z IN LISTS _ziel _baut)
            if(TARGET ${_z})
                add_dependencies(${_z} schicht_${_o})
            endif()
        endforeach()
    endforeach()
endfunction()
