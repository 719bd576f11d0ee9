# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DVORLAGE=po/sudko.pot -DAUS=qps.po -P Pseudo.cmake
# Writes the pseudo-language "qps" for the tests: every text of the template, its letters
# with accents, lengthened by 40 % and marked by brackets: "Nächste Runde" becomes
# "[Ñäçĥŝţé Ŕüñđé ŵéñŵé]". The conversions (%5.0f), the escapes (\n), the mnemonic's "&" and
# a filter's patterns ("*.sko") stay as they are, and a leading conversion stays first, so
# that every number stays the German text's and a longer translation can be tried before a
# translator writes one.
cmake_minimum_required(VERSION 3.25)
file(READ ${VORLAGE} _pot)
string(REPLACE ";" "\\073" _pot "${_pot}")
string(REPLACE "[" "\\133" _pot "${_pot}")
string(REPLACE "]" "\\135" _pot "${_pot}")
string(REGEX REPLACE "\"\n\"" "" _pot "${_pot}")
string(REPLACE "\n" ";" _zeilen "${_pot}")

set(_buchstaben
    a á e é i í o ö u ü c ç n ñ s ŝ d đ k ķ g ĝ h ĥ j ĵ l ĺ r ŕ t ţ w ŵ y ý z ž
    A Á E É I Í O Ö U Ü C Ç N Ñ S Ŝ D Đ K Ķ G Ĝ H Ĥ J Ĵ L Ĺ R Ŕ T Ţ W Ŵ Y Ý Z Ž)

# Accents on the letters of a plain piece of text.
function(akzente text var)
    set(_paare ${_buchstaben})
    while(_paare)
        list(POP_FRONT _paare _von _nach)
        string(REPLACE "${_von}" "${_nach}" text "${text}")
    endwhile()
    set(${var} "${text}" PARENT_SCOPE)
endfunction()

# The pseudo text of a C literal's content.
function(pseudo literal var)
    # A filter "description|pattern|...": only the descriptions change.
    set(_aus "")
    string(REGEX MATCHALL "%[-+ #0-9.*]*(hh|h|ll|l|L)?[a-zA-Z%]|\\\\[0-7][0-7][0-7]|\\\\.|\\|[^|]*\\||[^%\\\\|]+|%"
        _stuecke "${literal}")
    foreach(_s IN LISTS _stuecke)
        if(_s MATCHES "^(%|\\\\|\\|)")
            string(APPEND _aus "${_s}")
        else()
            akzente("${_s}" _s)
            string(APPEND _aus "${_s}")
        endif()
    endforeach()
    string(LENGTH "${literal}" _laenge)
    math(EXPR _mehr "(${_laenge} * 4 + 9) / 10 - 2")
    set(_fuell "")
    set(_silben ŵé ñŵ éñ)
    set(_i 0)
    while(_i LESS _mehr)
        math(EXPR _j "${_i} % 3")
        list(GET _silben ${_j} _silbe)
        string(APPEND _fuell "${_silbe}")
        math(EXPR _i "${_i} + 2")
    endwhile()
    if(NOT _fuell STREQUAL "")
        set(_fuell " ${_fuell}")
    endif()
    # A text that begins with a conversion keeps it first, with a punctuation mark after it:
    # a list entry such as a destination ("Lügstein, 21 Taler/100l") is found by the name it
    # begins with.
    set(_vorn "")
    if(_aus MATCHES "^(%[-+ #0-9.*]*(hh|h|ll|l|L)?[a-zA-Z][,.:]?)(.*)$")
        set(_vorn "${CMAKE_MATCH_1}")
        set(_aus "${CMAKE_MATCH_3}")
    endif()
    set(${var} "${_vorn}\\133${_aus}${_fuell}\\135" PARENT_SCOPE)
endfunction()

set(_aus "# The pseudo-language of the tests, written by cmake/Pseudo.cmake from ${VORLAGE}.
msgid \"\"
msgstr \"\"
\"Content-Type: text/plain; charset=UTF-8\\n\"
\"Language: qps\\n\"
\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"
")
set(_ctxt "")
set(_id "")
foreach(_z IN LISTS _zeilen)
    if(_z MATCHES "^msgctxt \"(.*)\"$")
        set(_ctxt "${CMAKE_MATCH_1}")
    elseif(_z MATCHES "^msgid \"(.+)\"$")
        set(_id "${CMAKE_MATCH_1}")
        string(APPEND _aus "\n")
        if(NOT _ctxt STREQUAL "")
            string(APPEND _aus "msgctxt \"${_ctxt}\"\n")
        endif()
        string(APPEND _aus "msgid \"${_id}\"\n")
        set(_ctxt "")
    elseif(_z MATCHES "^msgid_plural \"(.*)\"$")
        set(_plural "${CMAKE_MATCH_1}")
        pseudo("${_id}" _einzahl)
        pseudo("${_plural}" _mehrzahl)
        string(APPEND _aus "msgid_plural \"${_plural}\"\nmsgstr[0] \"${_einzahl}\"\n"
            "msgstr[1] \"${_mehrzahl}\"\n")
        set(_id "")
    elseif(_z MATCHES "^msgstr " AND NOT _id STREQUAL "")
        pseudo("${_id}" _t)
        string(APPEND _aus "msgstr \"${_t}\"\n")
        set(_id "")
    endif()
endforeach()
file(WRITE ${AUS} "${_aus}")
