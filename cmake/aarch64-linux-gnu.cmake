# SPDX-FileCopyrightText: 2026 SUDKO! contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Cross build for 64-bit Arm with Debian's g++-aarch64-linux-gnu. Programs are linked
# statically and run under qemu-aarch64-static (package qemu-user-static): CTest and
# try_run start every test program through the emulator, so no binfmt registration is needed.
#
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake -DSUDKO_UI=OFF
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Headers and libraries come from the cross toolchain's tree only, never from the host's.
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Static programs need no aarch64 loader or libraries on the machine that runs them.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

find_program(SUDKO_QEMU_AARCH64 qemu-aarch64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${SUDKO_QEMU_AARCH64})
