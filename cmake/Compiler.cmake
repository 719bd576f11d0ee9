# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Warnings, and the flags that keep the rules' arithmetic exact.
add_compile_options(-Wall -Wextra)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12.2 miscompiles ordinary table code at -O2 (IPA mod/ref). The check program exits
    # with 1 where the compiler is affected; the flag is added then, and also when the check
    # cannot be run, since a wrong result costs more than the lost optimisation. A cross build
    # runs it through its emulator (cmake/aarch64-linux-gnu.cmake); without one it cannot run.
    if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
        message(STATUS "IPA mod/ref check cannot run without an emulator")
        set(SUDKO_MODREF_COMPILE FALSE)
    else()
        try_run(SUDKO_MODREF_RUN SUDKO_MODREF_COMPILE
            ${CMAKE_BINARY_DIR}/modref-check
            ${CMAKE_CURRENT_LIST_DIR}/modref-check.cpp
            COMPILE_DEFINITIONS -O2
            CMAKE_FLAGS -DCMAKE_CXX_FLAGS=-O2)
    endif()
    if(NOT SUDKO_MODREF_COMPILE OR NOT SUDKO_MODREF_RUN EQUAL 0)
        message(STATUS "Compiler affected by the IPA mod/ref fault: adding -fno-ipa-modref")
        add_compile_options(-fno-ipa-modref)
    endif()
endif()

# The x87 extended type must stay in x87 registers and memory: no contraction into fused
# multiply-adds, which would change the rounding of the rules' products.
add_compile_options(-ffp-contract=off)

if(SUDKO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
