// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "savegame/dateien.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// Emscripten's C library answers every user id with 0; under Node the files are real ones,
// owned by the user that runs it. -1 where there is no process (the page).
// clang-format off
EM_JS(int, sudko_node_nutzer, (), {
    if (typeof process != 'object' || !process || typeof process.geteuid != 'function') return -1;
    return process.geteuid();
});
// clang-format on
#endif

namespace sudko {

namespace {

bool istDatei(const std::string& pfad) {
    struct stat info {};
    return ::stat(pfad.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Opening never waits: a pipe without a writer or a terminal would block in open() or
// read() for ever. The type is checked before opening, so that no device is opened, and
// again on the open file, which may have been swapped in between.
int oeffneDatei(const std::string& pfad, int art) {
    if (!istDatei(pfad)) return -1;
    const int fd = ::open(pfad.c_str(), art | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

std::optional<std::string> dateiLesen(const std::string& pfad, std::size_t hoechstens) {
    if (pfad.empty() || istZwischendatei(pfad)) return std::nullopt;
    const int fd = oeffneDatei(pfad, O_RDONLY);
    if (fd < 0) return std::nullopt;
    // One byte more than allowed is read to tell a file of exactly the limit from a longer
    // one; the size from fstat alone would miss a file that grows while it is read.
    // The text is read straight into its storage, sized for the file as it is now.
    std::string text;
    struct stat info {};
    std::size_t platz = 16384;
    if (::fstat(fd, &info) == 0 && info.st_size > 0)
        platz = std::min(static_cast<std::size_t>(info.st_size), hoechstens) + 1;
    std::size_t gelesen = 0;
    bool gut = true;
    while (gelesen <= hoechstens) {
        if (gelesen == text.size())
            text.resize(std::min(std::max(platz, 2 * text.size()), hoechstens + 1));
        const ssize_t n = ::read(fd, text.data() + gelesen, text.size() - gelesen);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            gut = false;
            break;
        }
        if (n == 0) break;
        gelesen += static_cast<std::size_t>(n);
    }
    text.resize(gelesen);
    ::close(fd);
    if (!gut || text.size() > hoechstens) return std::nullopt;
    return text;
}

namespace {

bool allesSchreiben(int fd, const std::string& text) {
    std::size_t geschrieben = 0;
    while (geschrieben < text.size()) {
        const ssize_t n = ::write(fd, text.data() + geschrieben, text.size() - geschrieben);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        geschrieben += static_cast<std::size_t>(n);
    }
    return true;
}

std::string ordnerVon(const std::string& pfad) {
    const auto schnitt = pfad.rfind('/');
    if (schnitt == std::string::npos) return ".";
    if (schnitt == 0) return "/";
    return pfad.substr(0, schnitt);
}

// The file a name stands for: symbolic links in the last component are followed, also a
// link whose target does not exist yet (that target is then made). Nothing when the links
// go round in a circle.
std::optional<std::string> zielVon(const std::string& pfad) {
    std::string ziel = pfad;
    for (int schritte = 0; schritte < 40; ++schritte) {
        struct stat info {};
        if (::lstat(ziel.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return ziel;
        std::string verweis(static_cast<std::size_t>(PATH_MAX), '\0');
        const ssize_t n = ::readlink(ziel.c_str(), verweis.data(), verweis.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= verweis.size()) return std::nullopt;
        verweis.resize(static_cast<std::size_t>(n));
        // A relative link is read from the folder that holds it.
        if (verweis.front() == '/') {
            ziel = verweis;
        } else {
            ziel = ordnerVon(ziel);
            ziel += '/';
            ziel += verweis;
        }
    }
    return std::nullopt;
}

// Makes the rename itself durable.
void ordnerSichern(const std::string& ordner) {
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The temporary files of a save are named ".sudko-" and six letters or digits, as mkstemp
// makes them, so that the name fits wherever the target's name fits.
constexpr std::string_view ZWISCHEN = ".sudko-";
constexpr std::size_t ZWISCHEN_ZEICHEN = 6;

bool istZwischenname(std::string_view name) {
    if (name.size() != ZWISCHEN.size() + ZWISCHEN_ZEICHEN ||
        name.substr(0, ZWISCHEN.size()) != ZWISCHEN)
        return false;
    for (char ch : name.substr(ZWISCHEN.size()))
        if (!((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z')))
            return false;
    return true;
}

std::string_view nameVon(std::string_view pfad) {
    const auto schnitt = pfad.rfind('/');
    return schnitt == std::string_view::npos ? pfad : pfad.substr(schnitt + 1);
}

// A temporary file that no save is writing any more: a save killed between making it and
// putting it in place. Only our own kind is touched: a regular file of that name, of the
// player's own, unchanged for a minute, and (where the system has locks) not locked, as
// a running save keeps its file locked from the moment it has a name.
constexpr time_t LIEGEN_GELASSEN_SEKUNDEN = 60;

// The user the files of this process belong to.
uid_t eigenerNutzer() {
#ifdef __EMSCRIPTEN__
    static const int node = sudko_node_nutzer();
    if (node >= 0) return static_cast<uid_t>(node);
#endif
    return ::geteuid();
}

void liegenGelasseneEntfernen(const std::string& ordner) {
    DIR* d = ::opendir(ordner.c_str());
    if (d == nullptr) return;
    const time_t jetzt = ::time(nullptr);
    while (const dirent* e = ::readdir(d)) {
        if (!istZwischenname(e->d_name)) continue;
        const std::string pfad = ordner + "/" + e->d_name;
        struct stat info {};
        if (::lstat(pfad.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
            info.st_uid != eigenerNutzer() || jetzt - info.st_mtime < LIEGEN_GELASSEN_SEKUNDEN)
            continue;
        const int fd = ::open(pfad.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat offen {};
        if (::fstat(fd, &offen) == 0 && offen.st_ino == info.st_ino &&
            offen.st_dev == info.st_dev && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(pfad.c_str());
        ::close(fd);
    }
    ::closedir(d);
}

// A file in `ordner` with no name yet (O_TMPFILE), which a crash leaves nowhere; -1 with
// errno where the system or the file system has none.
int unbenannteDatei(const std::string& ordner, mode_t modus) {
#if defined(O_TMPFILE) && !defined(__EMSCRIPTEN__)
    return ::open(ordner.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, modus);
#else
    static_cast<void>(ordner);
    static_cast<void>(modus);
    errno = EOPNOTSUPP;
    return -1;
#endif
}

// Gives the unnamed file a temporary name beside the target; false when it cannot.
bool benennen(int fd, std::string& vorlage) {
    const std::string quelle = "/proc/self/fd/" + std::to_string(fd);
    static constexpr char zeichen[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const std::size_t anfang = vorlage.size() - ZWISCHEN_ZEICHEN;
    std::uint64_t zufall = static_cast<std::uint64_t>(::getpid()) * 0x9E3779B97F4A7C15u ^
                           static_cast<std::uint64_t>(::time(nullptr)) ^
                           reinterpret_cast<std::uintptr_t>(&vorlage);
    for (int versuch = 0; versuch < 100; ++versuch) {
        for (std::size_t i = 0; i < ZWISCHEN_ZEICHEN; ++i) {
            zufall = zufall * 6364136223846793005u + 1442695040888963407u;
            vorlage[anfang + i] = zeichen[(zufall >> 33) % (sizeof zeichen - 1)];
        }
        if (::linkat(AT_FDCWD, quelle.c_str(), AT_FDCWD, vorlage.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST) return false;
    }
    return false;
}

} // namespace

Schreibergebnis dateiSchreiben(const std::string& pfad, const std::string& text) {
    if (pfad.empty()) return Schreibergebnis::NichtZuOeffnen;
    const auto gefunden = zielVon(pfad);
    if (!gefunden) return Schreibergebnis::NichtZuOeffnen;
    const std::string& ziel = *gefunden;

    // The same cases in which opening the file for writing would fail.
    mode_t modus = 0666;
    struct stat info {};
    const bool vorhanden = ::stat(ziel.c_str(), &info) == 0;
    // Only a missing file is made; a name too long, a path through a file or a folder
    // that may not be searched cannot be opened.
    if (!vorhanden && errno != ENOENT) return Schreibergebnis::NichtZuOeffnen;
    if (vorhanden) {
        if (S_ISDIR(info.st_mode) || ::access(ziel.c_str(), W_OK) != 0)
            return Schreibergebnis::NichtZuOeffnen;
        // A device or a pipe would be replaced by a plain file (as root even /dev/null), and
        // writing into one does not save the game either.
        if (!S_ISREG(info.st_mode)) return Schreibergebnis::Schreibfehler;
        modus = info.st_mode & 07777;
    } else {
        const mode_t maske = ::umask(0);
        ::umask(maske);
        modus &= ~maske;
    }

    // A name of our own temporary kind is never a save: the clean-up below would take it.
    if (istZwischenname(nameVon(ziel))) return Schreibergebnis::NichtZuOeffnen;

    const std::string ordner = ordnerVon(ziel);
    liegenGelasseneEntfernen(ordner);
    std::string vorlage = ordner + "/" + std::string(ZWISCHEN) + "XXXXXX";
    // Where it can, the new content is written into a file without a name, which a crash
    // leaves nowhere; it gets its temporary name only when it is complete, just before it
    // replaces the target. Elsewhere mkstemp gives the name at once, and a crash may leave
    // that file, which a later save in the folder removes.
    bool benannt = false;
    int fd = unbenannteDatei(ordner, modus);
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        fd = ::mkstemp(vorlage.data());
        benannt = fd >= 0;
    }
    if (fd < 0) {
        // A folder the player may not write: nothing can be made beside the target, and
        // writing an existing file in place would leave it half old, half new when the
        // program is killed meanwhile; that save is refused. A new file cannot be made.
        // Any other failure (a full disk) leaves the old file alone too.
        const bool verboten = errno == EACCES || errno == EPERM || errno == EROFS;
        if (!vorhanden && (verboten || errno == ENOENT || errno == ENOTDIR))
            return Schreibergebnis::NichtZuOeffnen;
        return Schreibergebnis::Schreibfehler;
    }
    // Held until the file is in place, so that no clean-up takes it for a crash's.
    ::flock(fd, LOCK_EX | LOCK_NB);
    // The replacement keeps the old file's owner where it may (where not, it becomes the
    // player's, as a new file would), and its mode.
    if (vorhanden) {
        const int eigner = ::fchown(fd, info.st_uid, info.st_gid);
        static_cast<void>(eigner);
    }
    bool gut = ::fchmod(fd, modus) == 0 && allesSchreiben(fd, text) && ::fsync(fd) == 0;
    if (gut && !benannt) benannt = gut = benennen(fd, vorlage);
    gut = gut && ::rename(vorlage.c_str(), ziel.c_str()) == 0;
    if (!gut && benannt) ::unlink(vorlage.c_str());
    const bool zu = ::close(fd) == 0;
    if (!gut) return Schreibergebnis::Schreibfehler;
    ordnerSichern(ordner);
    // A failed close after the rename is reported; the file in place is complete, since
    // it was synced before.
    return zu ? Schreibergebnis::Geschrieben : Schreibergebnis::Schreibfehler;
}

bool istZwischendatei(const std::string& pfad) {
    return istZwischenname(nameVon(pfad));
}

} // namespace sudko
