# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# cmake -DORDNER=folder -DDARF=a,b -DSCHICHTEN=a,b,c [-DOHNE_QT=ON] -DWURZEL=source
#       -DSTEMPEL=file -P this:
# fails, naming the file and its include, when a source of ORDNER includes a header of a
# folder in SCHICHTEN that is neither ORDNER nor in DARF, or with OHNE_QT a Qt header;
# writes STEMPEL when every include is allowed.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" _darf "${DARF}")
string(REPLACE "," ";" _schichten "${SCHICHTEN}")
list(APPEND _darf ${ORDNER})
file(GLOB_RECURSE _dateien ${WURZEL}/${ORDNER}/*.cpp ${WURZEL}/${ORDNER}/*.h)
set(_fehler "")
foreach(_datei IN LISTS _dateien)
    file(STRINGS ${_datei} _zeilen REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
    foreach(_zeile IN LISTS _zeilen)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"/]+)/.*$" "\\1" _ziel "${_zeile}")
        if(_ziel IN_LIST _schichten AND NOT _ziel IN_LIST _darf)
            file(RELATIVE_PATH _name ${WURZEL} ${_datei})
            string(APPEND _fehler "  ${_name}: ${_zeile}\n")
        endif()
    endforeach()
    if(OHNE_QT)
        file(STRINGS ${_datei} _qt REGEX "^[ \t]*#[ \t]*include[ \t]*<Q")
        foreach(_zeile IN LISTS _qt)
            file(RELATIVE_PATH _name ${WURZEL} ${_datei})
            string(APPEND _fehler "  ${_name}: ${_zeile} (Qt)\n")
        endforeach()
    endif()
endforeach()
if(_fehler)
    list(TRANSFORM _darf APPEND /)
    list(JOIN _darf " " _erlaubt)
    message(FATAL_ERROR "${ORDNER}/ may include only ${_erlaubt}; these includes go elsewhere:\n${_fehler}")
endif()
file(WRITE ${STEMPEL} "")
