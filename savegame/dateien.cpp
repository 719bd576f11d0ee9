#include "savegame/dateien.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sudko {

std::optional<std::string> dateiLesen(const std::string& pfad, std::size_t hoechstens) {
    if (pfad.empty()) return std::nullopt;
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string text;
    char puffer[16384];
    while (text.size() < hoechstens) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        text.append(puffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (text.size() > hoechstens) text.resize(hoechstens);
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

} // namespace

Schreibergebnis dateiSchreiben(const std::string& pfad, const std::string& text) {
    if (pfad.empty()) return Schreibergebnis::NichtZuOeffnen;

    // A link is followed, so the file it names is replaced, not the link.
    std::string ziel = pfad;
    char echt[PATH_MAX];
    if (::realpath(pfad.c_str(), echt) != nullptr) ziel = echt;

    // The same cases in which opening the file for writing would fail.
    mode_t modus = 0666;
    struct stat info {};
    if (::stat(ziel.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode) || ::access(ziel.c_str(), W_OK) != 0)
            return Schreibergebnis::NichtZuOeffnen;
        modus = info.st_mode & 07777;
    } else {
        const mode_t maske = ::umask(0);
        ::umask(maske);
        modus &= ~maske;
    }

    std::string vorlage = ziel + ".XXXXXX";
    const int fd = ::mkstemp(vorlage.data());
    if (fd < 0) return Schreibergebnis::NichtZuOeffnen;
    const bool gut = ::fchmod(fd, modus) == 0 && allesSchreiben(fd, text) && ::fsync(fd) == 0;
    const bool zu = ::close(fd) == 0;
    if (!gut || !zu || ::rename(vorlage.c_str(), ziel.c_str()) != 0) {
        ::unlink(vorlage.c_str());
        return Schreibergebnis::Schreibfehler;
    }
    // Make the rename itself durable.
    const int ordner = ::open(ordnerVon(ziel).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (ordner >= 0) {
        ::fsync(ordner);
        ::close(ordner);
    }
    return Schreibergebnis::Geschrieben;
}

} // namespace sudko
