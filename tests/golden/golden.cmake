# Plays one golden script in a fresh folder and compares its output.
file(REMOVE_RECURSE ${ARBEIT})
file(MAKE_DIRECTORY ${ARBEIT})
# Files a script starts from (saved games) lie in NAME.dateien/ and are copied in first.
get_filename_component(_ordner ${SKRIPT} DIRECTORY)
get_filename_component(_name ${SKRIPT} NAME_WE)
if(IS_DIRECTORY ${_ordner}/${_name}.dateien)
    file(GLOB _vorlagen ${_ordner}/${_name}.dateien/*)
    file(COPY ${_vorlagen} DESTINATION ${ARBEIT})
endif()
execute_process(COMMAND ${SIM} ${SKRIPT}
    WORKING_DIRECTORY ${ARBEIT}
    OUTPUT_FILE ${ARBEIT}/ausgabe.txt
    ERROR_FILE ${ARBEIT}/fehler.txt
    RESULT_VARIABLE rc)
file(READ ${ARBEIT}/fehler.txt fehler)
file(APPEND ${ARBEIT}/ausgabe.txt "exit ${rc}\n${fehler}")
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${ERWARTET} ${ARBEIT}/ausgabe.txt
    RESULT_VARIABLE anders)
if(anders)
    message(FATAL_ERROR "Die Ausgabe weicht ab: ${ARBEIT}/ausgabe.txt (erwartet: ${ERWARTET})\n"
        "diff -u ${ERWARTET} ${ARBEIT}/ausgabe.txt")
endif()
if(EXISTS ${GLEICH})
    file(STRINGS ${GLEICH} paare)
    foreach(paar IN LISTS paare)
        separate_arguments(dateien UNIX_COMMAND "${paar}")
        list(GET dateien 0 a)
        list(GET dateien 1 b)
        execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${ARBEIT}/${a} ${ARBEIT}/${b}
            RESULT_VARIABLE verschieden)
        if(verschieden)
            message(FATAL_ERROR "${a} und ${b} sind nicht gleich (${ARBEIT})")
        endif()
    endforeach()
endif()
