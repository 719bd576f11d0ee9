# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The languages of the game: German, the source, and every code listed in po/LINGUAS (one a
# line, "#" begins a comment), each with its catalog po/LL.po. A language's manual is
# resources/handbuch.LL.html where there is one, else the English manual stands in.
#
# Sets SUDKO_SPRACHEN (the codes of po/LINGUAS in their order), SUDKO_HANDBUCH_<LL> (the
# file name of each language's manual), SUDKO_HANDBUECHER (the manuals there are, German
# first) and SUDKO_SPRACHEN_TEXT ("de | en | ..." for the manual pages).
#
# With SUDKO_PSEUDO (on with the tests) the string table also has the pseudo-language qps,
# written from the template at build time (cmake/Pseudo.cmake): SUDKO_KATALOGE lists the
# catalogs the table is compiled from, SUDKO_PO_<LL> the file of each. Nothing installed has it.
set(_linguas ${PROJECT_SOURCE_DIR}/po/LINGUAS)
if(NOT EXISTS ${_linguas})
    message(FATAL_ERROR "po/LINGUAS is missing: it lists the languages, one code a line")
endif()
# A changed list, a new catalog or a new manual runs the configure step again.
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_linguas})
file(GLOB _sprachen_dateien CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/po/*.po
    ${PROJECT_SOURCE_DIR}/resources/handbuch.*.html)

file(STRINGS ${_linguas} _zeilen ENCODING UTF-8)
set(SUDKO_SPRACHEN)
foreach(_z IN LISTS _zeilen)
    string(REGEX REPLACE "#.*$" "" _z "${_z}")
    string(REGEX MATCHALL "[^ \t]+" _codes "${_z}")
    foreach(_c IN LISTS _codes)
        if(NOT _c MATCHES "^[a-z][a-z][a-z]?(_[A-Z][A-Z])?$")
            message(FATAL_ERROR "po/LINGUAS: '${_c}' is no language code such as fr or pt_BR")
        endif()
        if(_c STREQUAL "de")
            message(FATAL_ERROR "po/LINGUAS: de is the source language and has no catalog")
        endif()
        if(NOT EXISTS ${PROJECT_SOURCE_DIR}/po/${_c}.po)
            message(FATAL_ERROR "po/LINGUAS names ${_c}, but po/${_c}.po is missing "
                "(msginit -i po/sudko.pot -l ${_c} -o po/${_c}.po starts it)")
        endif()
        if(_c IN_LIST SUDKO_SPRACHEN)
            message(FATAL_ERROR "po/LINGUAS names ${_c} twice")
        endif()
        list(APPEND SUDKO_SPRACHEN ${_c})
    endforeach()
endforeach()
if(NOT "en" IN_LIST SUDKO_SPRACHEN)
    message(FATAL_ERROR "po/LINGUAS must name en: English stands in for a manual not written")
endif()

set(SUDKO_HANDBUECHER handbuch.html)
set(SUDKO_SPRACHEN_TEXT de)
foreach(_c IN LISTS SUDKO_SPRACHEN)
    if(EXISTS ${PROJECT_SOURCE_DIR}/resources/handbuch.${_c}.html)
        set(SUDKO_HANDBUCH_${_c} handbuch.${_c}.html)
        list(APPEND SUDKO_HANDBUECHER handbuch.${_c}.html)
    else()
        set(SUDKO_HANDBUCH_${_c} handbuch.en.html)
    endif()
    string(APPEND SUDKO_SPRACHEN_TEXT " | ${_c}")
endforeach()
if(NOT EXISTS ${PROJECT_SOURCE_DIR}/resources/handbuch.en.html)
    message(FATAL_ERROR "resources/handbuch.en.html is missing")
endif()
option(SUDKO_PSEUDO "Compile the tests' pseudo-language qps into the string table" ${SUDKO_TESTS})
set(SUDKO_KATALOGE ${SUDKO_SPRACHEN})
foreach(_c IN LISTS SUDKO_SPRACHEN)
    set(SUDKO_PO_${_c} ${PROJECT_SOURCE_DIR}/po/${_c}.po)
endforeach()
if(SUDKO_PSEUDO)
    list(APPEND SUDKO_KATALOGE qps)
    set(SUDKO_PO_qps ${PROJECT_BINARY_DIR}/po/qps.po)
    set(SUDKO_HANDBUCH_qps handbuch.en.html)
endif()
list(JOIN SUDKO_SPRACHEN ", " _liste)
message(STATUS "Languages: de (source), ${_liste}")
