# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installation where a Linux desktop looks for things, and the Debian package built from it
# with CPack. The desktop parts (program, desktop entry, icons, save-file type, metainfo) are
# installed only when the desktop program is built; the headless runner always is.
include(GNUInstallDirs)

set(SUDKO_APP_ID de.sudko.Sudko)
set(SUDKO_PAKET_BETREUER "SUDKO!-Entwickler <entwickler@sudko.invalid>"
    CACHE STRING "Maintainer named in the Debian package")

set(_verpackung ${PROJECT_SOURCE_DIR}/packaging)
set(_verpackung_bau ${PROJECT_BINARY_DIR}/packaging)

# Games' programs go to games/ beside bin/ (/usr/games in the package), as Debian's policy
# for games asks.
set(SUDKO_PROGRAMME_VERZEICHNIS games CACHE STRING "Folder of the programs, below the prefix")
set(SUDKO_PROGRAMME ${CMAKE_INSTALL_PREFIX}/${SUDKO_PROGRAMME_VERZEICHNIS})
install(TARGETS sudko-sim RUNTIME DESTINATION ${SUDKO_PROGRAMME_VERZEICHNIS})

# The copyright file in Debian's machine-readable format (it points to the system's copy of
# the licence text) and the changelog, compressed as Debian's tools do it (gzip -9n: no
# name, no time stamp).
install(FILES ${_verpackung}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
file(STRINGS ${_verpackung}/changelog _aenderung LIMIT_COUNT 1)
if(NOT _aenderung MATCHES "^sudko \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "packaging/changelog does not begin with version ${PROJECT_VERSION}")
endif()

# The manual is compiled into the program; the installed copy is for reading in a browser.
# German and every language of po/LINGUAS that has a manual of its own.
foreach(_h IN LISTS SUDKO_HANDBUECHER)
    if(EXISTS ${PROJECT_SOURCE_DIR}/resources/${_h})
        install(FILES ${PROJECT_SOURCE_DIR}/resources/${_h} DESTINATION ${CMAKE_INSTALL_DOCDIR})
    else()
        message(WARNING "resources/${_h} is missing: the manual is not installed")
    endif()
endforeach()

set(SUDKO_HANDBUCH ${CMAKE_INSTALL_FULL_DOCDIR}/handbuch.html)
set(SUDKO_HANDBUCH_EN ${CMAKE_INSTALL_FULL_DOCDIR}/handbuch.en.html)
set(SUDKO_HANDBUCH_DATEIEN)
foreach(_h IN LISTS SUDKO_HANDBUECHER)
    list(APPEND SUDKO_HANDBUCH_DATEIEN ${CMAKE_INSTALL_FULL_DOCDIR}/${_h})
endforeach()
list(JOIN SUDKO_HANDBUCH_DATEIEN " " SUDKO_HANDBUCH_DATEIEN)
# The manual registered with doc-base, so that documentation browsers list it; and lintian's
# notes on the German words its English spelling check takes for typing errors.
configure_file(${_verpackung}/sudko.doc-base.in ${_verpackung_bau}/sudko.doc-base @ONLY)
install(FILES ${_verpackung_bau}/sudko.doc-base DESTINATION ${CMAKE_INSTALL_DATADIR}/doc-base
    RENAME sudko)
install(FILES ${_verpackung}/sudko.lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME sudko)

# Manual pages, in the games section, with the manual's installed path filled in and
# compressed as Debian expects when gzip is there: English as the untranslated page, the
# German translation in man/de.
set(_seiten sudko-sim)
if(TARGET sudko)
    list(APPEND _seiten sudko)
endif()
find_program(SUDKO_GZIP gzip)
if(SUDKO_GZIP)
    add_custom_command(OUTPUT ${_verpackung_bau}/changelog.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${_verpackung}/changelog changelog
        COMMAND ${SUDKO_GZIP} -9 -n -f changelog
        WORKING_DIRECTORY ${_verpackung_bau}
        DEPENDS ${_verpackung}/changelog
        VERBATIM)
    add_custom_target(sudko_aenderungen ALL DEPENDS ${_verpackung_bau}/changelog.gz)
    install(FILES ${_verpackung_bau}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
else()
    install(FILES ${_verpackung}/changelog DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
set(_alle_seiten)
foreach(_sprache en de)
    set(_seiten_dateien)
    set(_bau ${_verpackung_bau}/man-${_sprache})
    file(MAKE_DIRECTORY ${_bau})
    foreach(_s IN LISTS _seiten)
        set(_quelle ${_verpackung}/${_s}.6.in)
        if(_sprache STREQUAL "de")
            set(_quelle ${_verpackung}/${_s}.de.6.in)
        endif()
        configure_file(${_quelle} ${_bau}/${_s}.6 @ONLY)
        if(SUDKO_GZIP)
            add_custom_command(OUTPUT ${_bau}/${_s}.6.gz
                COMMAND ${SUDKO_GZIP} -9 -n -k -f ${_s}.6
                WORKING_DIRECTORY ${_bau}
                DEPENDS ${_bau}/${_s}.6
                VERBATIM)
            list(APPEND _seiten_dateien ${_bau}/${_s}.6.gz)
        else()
            list(APPEND _seiten_dateien ${_bau}/${_s}.6)
        endif()
    endforeach()
    if(_sprache STREQUAL "en")
        install(FILES ${_seiten_dateien} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
    else()
        install(FILES ${_seiten_dateien} DESTINATION ${CMAKE_INSTALL_MANDIR}/${_sprache}/man6)
    endif()
    list(APPEND _alle_seiten ${_seiten_dateien})
endforeach()
if(SUDKO_GZIP)
    add_custom_target(sudko_handseiten ALL DEPENDS ${_alle_seiten})
endif()

if(TARGET sudko)
    install(TARGETS sudko RUNTIME DESTINATION ${SUDKO_PROGRAMME_VERZEICHNIS})
    # The desktop entry starts the program by its installed path. It and the metainfo get
    # their texts from the string table, in every language of po/LINGUAS.
    configure_file(${_verpackung}/${SUDKO_APP_ID}.desktop.in
        ${_verpackung_bau}/${SUDKO_APP_ID}.desktop.in @ONLY)
    set(_po_dateien)
    foreach(_c IN LISTS SUDKO_SPRACHEN)
        list(APPEND _po_dateien ${PROJECT_SOURCE_DIR}/po/${_c}.po)
    endforeach()
    set(_eintraege)
    foreach(_art_vorlage IN ITEMS "desktop:${_verpackung_bau}/${SUDKO_APP_ID}.desktop.in"
                                  "metainfo:${_verpackung}/${SUDKO_APP_ID}.metainfo.xml.in")
        string(REGEX MATCH "^([a-z]+):(.*)$" _ "${_art_vorlage}")
        set(_art ${CMAKE_MATCH_1})
        set(_vorlage ${CMAKE_MATCH_2})
        get_filename_component(_n ${_vorlage} NAME)
        string(REGEX REPLACE "\\.in$" "" _n ${_n})
        add_custom_command(OUTPUT ${_verpackung_bau}/${_n}
            COMMAND ${CMAKE_COMMAND} -DEIN=${_vorlage} -DAUS=${_verpackung_bau}/${_n}
                -DART=${_art} -DTABELLE=${PROJECT_SOURCE_DIR}/resources/texte.def
                "-DSPRACHEN=${SUDKO_SPRACHEN}" -DPO_ORDNER=${PROJECT_SOURCE_DIR}/po
                -P ${PROJECT_SOURCE_DIR}/cmake/EintragUebersetzen.cmake
            DEPENDS ${_vorlage} ${PROJECT_SOURCE_DIR}/resources/texte.def ${_po_dateien}
                ${PROJECT_SOURCE_DIR}/cmake/EintragUebersetzen.cmake
                ${PROJECT_SOURCE_DIR}/cmake/TexteLesen.cmake
            VERBATIM)
        list(APPEND _eintraege ${_verpackung_bau}/${_n})
    endforeach()
    add_custom_target(sudko_eintraege ALL DEPENDS ${_eintraege})
    install(FILES ${_verpackung_bau}/${SUDKO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${_verpackung_bau}/${SUDKO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    # The save-file type "Bier-Daten" (*.sko), shown with the game's icon.
    install(FILES ${_verpackung}/sudko-spielstand.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME sudko.xml)
    foreach(_groesse 32 48 64 128 256)
        install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/sudko-${_groesse}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_groesse}x${_groesse}/apps
            RENAME sudko.png)
    endforeach()
endif()

# A stripped program still holds the compilers' version notes (section .comment); the
# package's programs go without them.
if(CMAKE_OBJCOPY)
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            foreach(_p sudko sudko-sim)
                set(_datei \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${SUDKO_PROGRAMME_VERZEICHNIS}/\${_p}\")
                if(EXISTS \"\${_datei}\")
                    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment \"\${_datei}\")
                endif()
            endforeach()
        endif()")
endif()

# The Debian package: `cpack -G DEB` in the build folder.
set(CPACK_PACKAGE_NAME sudko)
set(CPACK_PACKAGE_VENDOR "Die SUDKO!-Entwickler")
set(CPACK_PACKAGE_CONTACT "${SUDKO_PAKET_BETREUER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Wirtschaftsspiel um Bier, Brauereien und Märkte")
# The long description, one line a line of the package's control file.
set(CPACK_PACKAGE_DESCRIPTION
    "Sie führen eine von zehn Brauereien, die in zehn Städten gegen neun"
    "Computerfirmen antreten, eine Runde je Monat. Bauen Sie Brauereien und"
    "Lagerhäuser, transportieren Sie Bier, setzen Sie Preise und kaufen Sie neue"
    "Biersorten."
    ""
    "Das Paket enthält das Fensterprogramm sudko und den Skriptspieler sudko-sim.")
list(JOIN CPACK_PACKAGE_DESCRIPTION "\n" CPACK_PACKAGE_DESCRIPTION)
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps (package dpkg-dev); what the program loads at run
# time without linking to it is named here: Qt's German texts and the dialogs' fonts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(TARGET sudko)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-liberation")
endif()
include(CPack)
