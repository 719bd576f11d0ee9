// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tests on real files share: a folder of their own for a test's files, and a child
// process for work that may hang or must run without root.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace sudko::test {

// A new, empty folder under the temporary folder, removed with all it holds at the end. A
// fixture derives from it beside ::testing::Test; a test may also make one on its own. When
// the folder cannot be made the constructor throws, which fails the test.
class Testordner {
public:
    // The folder's name starts with `name`, e.g. "sudko-savegame" for
    // "sudko-savegame-Xb3k9Q".
    explicit Testordner(const std::string& name) : ordner(anlegen(name)) {}
    ~Testordner() {
        // Folders made read-only by a test must be writable again to be removed; links are
        // not followed out of the folder.
        std::error_code fehler;
        for (const auto& e : std::filesystem::recursive_directory_iterator(ordner, fehler))
            if (!e.is_symlink(fehler) && e.is_directory(fehler))
                std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all, fehler);
        std::filesystem::remove_all(ordner, fehler);
    }
    Testordner(const Testordner&) = delete;
    Testordner& operator=(const Testordner&) = delete;

    const std::string ordner;

    std::string pfad(const std::string& name) const { return ordner + "/" + name; }
    void schreibe(const std::string& name, const std::string& text) const {
        std::ofstream aus(pfad(name), std::ios::binary);
        aus << text;
        ASSERT_TRUE(aus.good()) << name;
    }
    std::string inhalt(const std::string& name) const {
        std::ifstream ein(pfad(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(ein), {});
    }
    // The names in the folder, or in its subfolder `unter`, sorted.
    std::vector<std::string> dateienIn(const std::string& unter = "") const {
        std::vector<std::string> namen;
        for (const auto& e :
             std::filesystem::directory_iterator(unter.empty() ? ordner : pfad(unter)))
            namen.push_back(e.path().filename());
        std::sort(namen.begin(), namen.end());
        return namen;
    }

private:
    static std::string anlegen(const std::string& name) {
        std::string vorlage =
            (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
        if (::mkdtemp(vorlage.data()) == nullptr)
            throw std::runtime_error("kein Testordner: " + vorlage);
        // A child that gave up root must reach the folder.
        ::chmod(vorlage.c_str(), 0755);
        return vorlage;
    }
};

// Runs `arbeit` in a child process and returns its exit code, or -1 when it did not exit
// (killed by the alarm: it hung). With `ohneRoot` a root child becomes "nobody" (the user and
// group 65534 of Debian) first, so that file rights bind it as they bind a player.
inline int imKind(const std::function<int()>& arbeit, bool ohneRoot = false) {
    constexpr uid_t niemand = 65534;
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::alarm(10);
        if (ohneRoot && ::geteuid() == 0 && (::setgid(niemand) != 0 || ::setuid(niemand) != 0))
            ::_exit(99);
        ::_exit(arbeit());
    }
    int status = 0;
    if (kind < 0 || ::waitpid(kind, &status, 0) != kind || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

} // namespace sudko::test
