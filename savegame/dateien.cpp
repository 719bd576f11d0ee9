// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "savegame/dateien.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    if (pfad.empty()) return std::nullopt;
    const int fd = oeffneDatei(pfad, O_RDONLY);
    if (fd < 0) return std::nullopt;
    // One byte more than allowed is read to tell a file of exactly the limit from a longer
    // one; the size from fstat alone would miss a file that grows while it is read.
    std::string text;
    char puffer[16384];
    bool gut = true;
    while (text.size() <= hoechstens) {
        const std::size_t frei = std::min(sizeof puffer, hoechstens + 1 - text.size());
        const ssize_t n = ::read(fd, puffer, frei);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            gut = false;
            break;
        }
        if (n == 0) break;
        text.append(puffer, static_cast<std::size_t>(n));
    }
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

// The safe replace is impossible, so the existing file is overwritten where it is: from
// its start, then cut to the new length. When a write fails, the old content, read first,
// is put back as far as the disk lets it (it fitted there before); a file that cannot be
// read, or one far larger than any save file, is not kept in memory for that.
Schreibergebnis ueberschreiben(const std::string& ziel, const std::string& text) {
    constexpr off_t HOECHSTENS_SICHERN = off_t{64} << 20;
    int fd = oeffneDatei(ziel, O_RDWR);
    struct stat info {};
    const bool lesbar = fd >= 0 && ::fstat(fd, &info) == 0 && info.st_size <= HOECHSTENS_SICHERN;
    if (fd < 0) fd = oeffneDatei(ziel, O_WRONLY);
    if (fd < 0) return Schreibergebnis::NichtZuOeffnen;
    std::string alt;
    char puffer[16384];
    for (;;) {
        if (!lesbar) break;
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        alt.append(puffer, static_cast<std::size_t>(n));
    }
    const auto schreibeAb0 = [fd](const std::string& t) {
        return ::lseek(fd, 0, SEEK_SET) == 0 && allesSchreiben(fd, t) &&
               ::ftruncate(fd, static_cast<off_t>(t.size())) == 0 && ::fsync(fd) == 0;
    };
    const bool gut = schreibeAb0(text);
    if (!gut && lesbar) schreibeAb0(alt);
    const bool zu = ::close(fd) == 0;
    return gut && zu ? Schreibergebnis::Geschrieben : Schreibergebnis::Schreibfehler;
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

    // A short name of its own, so that it fits wherever the target's name fits, also a
    // name at the length limit of the file system.
    const std::string ordner = ordnerVon(ziel);
    std::string vorlage = ordner + "/.sudko-XXXXXX";
    const int fd = ::mkstemp(vorlage.data());
    if (fd < 0) {
        // A folder the player may not write: an existing file is written in place, a new
        // one cannot be made. Any other failure (a full disk) leaves the old file alone.
        const bool verboten = errno == EACCES || errno == EPERM || errno == EROFS;
        if (vorhanden && verboten) return ueberschreiben(ziel, text);
        if (!vorhanden && (verboten || errno == ENOENT || errno == ENOTDIR))
            return Schreibergebnis::NichtZuOeffnen;
        return Schreibergebnis::Schreibfehler;
    }
    // The replacement keeps the old file's owner where it may (where not, it becomes the
    // player's, as a new file would), and its mode.
    if (vorhanden) {
        const int eigner = ::fchown(fd, info.st_uid, info.st_gid);
        static_cast<void>(eigner);
    }
    const bool gut = ::fchmod(fd, modus) == 0 && allesSchreiben(fd, text) && ::fsync(fd) == 0;
    const bool zu = ::close(fd) == 0;
    if (!gut || !zu || ::rename(vorlage.c_str(), ziel.c_str()) != 0) {
        ::unlink(vorlage.c_str());
        return Schreibergebnis::Schreibfehler;
    }
    ordnerSichern(ordner);
    return Schreibergebnis::Geschrieben;
}

} // namespace sudko
