// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Emscripten's C library starts with the file-creation mask 0777, so every file made with
// the mode the mask allows would get no permissions at all, a saved game unreadable. Under
// Node the files are real ones: the runner takes the mask of the process that runs it, so
// that a new save gets the mode the native runner gives it. The page's files live in
// memory and get the mask a process on Linux starts with, 022. Set before main.
#include <emscripten.h>
#include <sys/stat.h>

namespace {

const bool maskeGesetzt = [] {
    // The process's mask, or -1 where there is no process (the page).
    // clang-format off
    const int maske = EM_ASM_INT({
        if (typeof process != 'object' || !process || typeof process.umask != 'function') return -1;
        return process.umask();
    });
    // clang-format on
    ::umask(maske < 0 ? mode_t{022} : static_cast<mode_t>(maske & 0777));
    return true;
}();

} // namespace
