# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# libFuzzer builds (clang only): everything is compiled with coverage instrumentation and the
# address and undefined-behaviour sanitizers; the fuzz targets in tests/fuzz/ link libFuzzer.
if(SUDKO_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "SUDKO_FUZZ needs clang++ (-DCMAKE_CXX_COMPILER=clang++)")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
