// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Emscripten's C library starts with the file-creation mask 0777, so every file made with
// the mode the mask allows would get no permissions at all, a saved game unreadable. A
// process on Linux starts with 022; the WebAssembly programs set that before main.
#include <sys/stat.h>

namespace {

const bool maskeGesetzt = [] {
    ::umask(022);
    return true;
}();

} // namespace
