# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# cmake -DORDNER=folder -DDARF=a,b,c/x.h -DSCHICHTEN=a,b,c [-DOHNE_QT=ON] -DWURZEL=source
#       -DSTEMPEL=file -P this:
# fails, naming the file and its include, when a source of ORDNER includes a header of a
# folder in SCHICHTEN that is neither ORDNER nor in DARF, nor itself named in DARF (an entry
# with a slash is one header, by its path from the source root), or with OHNE_QT a Qt header;
# writes STEMPEL when every include is allowed.
#
# Every form of include is read: "folder/x.h" and <folder/x.h> name the header from the
# source root (a quoted name first from the including file's folder, as the compiler looks
# for it), "../folder/x.h" and "./x.h" from the including file's folder; the path is
# tidied ("a/../b" is "b") before its folder is known. A name outside the source tree, or
# without a folder (a header beside the including file), is no other layer's.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" _eintraege "${DARF}")
string(REPLACE "," ";" _schichten "${SCHICHTEN}")
set(_darf ${ORDNER})
set(_koepfe "")
foreach(_e IN LISTS _eintraege)
    if(_e MATCHES "/")
        list(APPEND _koepfe ${_e})
    else()
        list(APPEND _darf ${_e})
    endif()
endforeach()
file(GLOB_RECURSE _dateien ${WURZEL}/${ORDNER}/*.cpp ${WURZEL}/${ORDNER}/*.h)
set(_fehler "")
set(_muster "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
foreach(_datei IN LISTS _dateien)
    file(RELATIVE_PATH _name ${WURZEL} ${_datei})
    get_filename_component(_hier ${_datei} DIRECTORY)
    file(STRINGS ${_datei} _zeilen REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(_zeile IN LISTS _zeilen)
        if(NOT _zeile MATCHES "${_muster}")
            continue()
        endif()
        set(_art "${CMAKE_MATCH_1}")
        set(_kopf "${CMAKE_MATCH_2}")
        if(_art STREQUAL "\"" AND (_kopf MATCHES "^\\.\\.?/" OR EXISTS "${_hier}/${_kopf}"))
            set(_pfad "${_hier}/${_kopf}")
        else()
            set(_pfad "${WURZEL}/${_kopf}")
        endif()
        cmake_path(NORMAL_PATH _pfad)
        cmake_path(RELATIVE_PATH _pfad BASE_DIRECTORY ${WURZEL} OUTPUT_VARIABLE _relativ)
        if(_relativ MATCHES "^\\.\\./" OR _relativ MATCHES "^/" OR NOT _relativ MATCHES "/")
            continue()
        endif()
        string(REGEX REPLACE "/.*$" "" _ziel "${_relativ}")
        if(_ziel IN_LIST _schichten AND NOT _ziel IN_LIST _darf AND NOT _relativ IN_LIST _koepfe)
            string(APPEND _fehler "  ${_name}: ${_zeile}\n")
        endif()
    endforeach()
    if(OHNE_QT)
        file(STRINGS ${_datei} _qt REGEX "^[ \t]*#[ \t]*include[ \t]*<Q")
        foreach(_zeile IN LISTS _qt)
            string(APPEND _fehler "  ${_name}: ${_zeile} (Qt)\n")
        endforeach()
    endif()
endforeach()
if(_fehler)
    list(TRANSFORM _darf APPEND /)
    list(APPEND _darf ${_koepfe})
    list(JOIN _darf " " _erlaubt)
    message(FATAL_ERROR "${ORDNER}/ may include only ${_erlaubt}; these includes go elsewhere:\n${_fehler}")
endif()
file(WRITE ${STEMPEL} "")
