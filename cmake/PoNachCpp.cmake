# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DPO=po/fr.po -DNAME=fr -DAUS=texte_fr.inc -P PoNachCpp.cmake
# Writes a catalog as C++: in namespace katalog_NAME the locale of its header's "Language"
# (dates and Qt's own texts follow it), the number of plural forms and the rule that picks
# one (the header's Plural-Forms, a C expression in n), and the translated entries as
# initialisers {"context", "German", form("translation"), plural}. A plural entry's forms
# follow each other, each ended by a NUL. A PO string is a C string literal, so the quoted
# pieces are copied as they are. Fuzzy, untranslated and obsolete entries are left out, as
# gettext would; an entry whose plural forms are not all translated too.
cmake_minimum_required(VERSION 3.25)
file(READ ${PO} _po)
# CMake lists split at ";" and keep "[...]" together: inside the quotes both become the
# octal escapes C reads as the same characters.
string(REPLACE ";" "\\073" _po "${_po}")
string(REPLACE "[" "\\133" _po "${_po}")
string(REPLACE "]" "\\135" _po "${_po}")
string(REPLACE "\n" ";" _zeilen "${_po}")
list(APPEND _zeilen "")

set(_eintraege "")
set(_kopf "")
set(_feld "")
set(_ctxt "")
set(_id "")
set(_strs "")
set(_plural FALSE)
set(_fuzzy FALSE)
macro(_eintrag_fertig)
    if(_id STREQUAL "\"\"" AND _ctxt STREQUAL "")
        set(_kopf "${_strs}")
    elseif(NOT _id STREQUAL "" AND NOT _fuzzy)
        set(_leer FALSE)
        foreach(_s IN LISTS _strs)
            if(_s MATCHES "^(\"\" ?)+$" OR _s STREQUAL "")
                set(_leer TRUE)
            endif()
        endforeach()
        list(JOIN _strs " \"\\0\" " _formen)
        if(NOT _leer AND NOT _strs STREQUAL "")
            if(_ctxt STREQUAL "")
                set(_ctxt "\"\"")
            endif()
            if(_plural)
                set(_p true)
            else()
                set(_p false)
            endif()
            string(APPEND _eintraege "{${_ctxt}, ${_id}, form(${_formen}), ${_p}},\n")
        endif()
    endif()
    set(_feld "")
    set(_ctxt "")
    set(_id "")
    set(_strs "")
    set(_plural FALSE)
    set(_fuzzy FALSE)
endmacro()

foreach(_z IN LISTS _zeilen)
    string(STRIP "${_z}" _z)
    if(_z STREQUAL "" OR _z MATCHES "^#")
        if(_feld STREQUAL "str")
            _eintrag_fertig()
        endif()
        if(_z MATCHES "^#,.*fuzzy")
            set(_fuzzy TRUE)
        endif()
    elseif(_z MATCHES "^msgctxt (\".*\")$")
        if(_feld STREQUAL "str")
            _eintrag_fertig()
        endif()
        set(_feld ctxt)
        set(_ctxt "${CMAKE_MATCH_1}")
    elseif(_z MATCHES "^msgid (\".*\")$")
        if(_feld STREQUAL "str")
            _eintrag_fertig()
        endif()
        set(_feld id)
        set(_id "${CMAKE_MATCH_1}")
    elseif(_z MATCHES "^msgid_plural (\".*\")$")
        set(_feld id_plural)
        set(_plural TRUE)
    elseif(_z MATCHES "^msgstr(\\\\133[0-9]+\\\\135)? (\".*\")$")
        # "msgstr[1]", its brackets written as escapes like every other.
        set(_feld str)
        # Each form is one element of the list; its continued pieces are joined by blanks.
        list(APPEND _strs "${CMAKE_MATCH_2}")
    elseif(_z MATCHES "^\".*\"$")
        if(_feld STREQUAL "ctxt")
            string(APPEND _ctxt " ${_z}")
        elseif(_feld STREQUAL "id")
            string(APPEND _id " ${_z}")
        elseif(_feld STREQUAL "str")
            list(POP_BACK _strs _letzte)
            list(APPEND _strs "${_letzte} ${_z}")
        endif()
    else()
        message(FATAL_ERROR "${PO}: cannot read the line: ${_z}")
    endif()
endforeach()
_eintrag_fertig()

# The header's fields, as the catalog writes them: "Language: fr\n" and
# "Plural-Forms: nplurals=2; plural=(n > 1);\n".
string(REGEX REPLACE "\" *\"" "" _kopf "${_kopf}")
set(_gebiet "${NAME}")
if(_kopf MATCHES "Language: *([A-Za-z_@]+)")
    set(_gebiet "${CMAKE_MATCH_1}")
endif()
set(_anzahl 2)
set(_regel "n != 1")
if(_kopf MATCHES "Plural-Forms: *nplurals *= *([0-9]+) *; *plural *= *([^;\\\\]+)")
    set(_anzahl ${CMAKE_MATCH_1})
    set(_regel "${CMAKE_MATCH_2}")
    string(STRIP "${_regel}" _regel)
endif()
# The rule is compiled, so it may hold nothing but what a plural expression is made of.
if(NOT _regel MATCHES "^[n0-9 ()?:!=<>&|%+*/-]+$")
    message(FATAL_ERROR "${PO}: the Plural-Forms rule '${_regel}' is no plural expression in n")
endif()
if(_anzahl LESS 1 OR _anzahl GREATER 6)
    message(FATAL_ERROR "${PO}: nplurals=${_anzahl} is out of range (1 to 6)")
endif()

string(MAKE_C_IDENTIFIER "${NAME}" _ns)
set(_aus "// Written by cmake/PoNachCpp.cmake from ${PO}.
namespace katalog_${_ns} {
constexpr std::string_view kuerzel = \"${NAME}\";
constexpr std::string_view gebiet = \"${_gebiet}\";
constexpr unsigned formen = ${_anzahl};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored \"-Wparentheses\"
constexpr unsigned long mehrzahl(unsigned long n) {
    return static_cast<unsigned long>(${_regel});
}
#pragma GCC diagnostic pop
constexpr Uebersetzung eintraege[] = {
${_eintraege}{},
};
} // namespace katalog_${_ns}
")

# Written only when it changes, so that a new catalog does not rebuild what it leaves alone.
set(_alt "")
if(EXISTS ${AUS})
    file(READ ${AUS} _alt)
endif()
if(NOT _alt STREQUAL _aus)
    file(WRITE ${AUS} "${_aus}")
endif()
