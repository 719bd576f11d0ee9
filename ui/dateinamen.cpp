// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dateinamen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <sys/stat.h>
#include <vector>

namespace sudko::ui {

QString alsAnzeige(const std::string& name) {
    return QFile::decodeName(QByteArray::fromStdString(name));
}

std::string alsSystemname(const QString& pfad, const std::string& bisher) {
    const QString gewaehlt = QDir::toNativeSeparators(pfad);
    // Compares the shown forms, since the text from the dialog can no longer tell which bytes
    // stood behind a U+FFFD.
    if (!bisher.empty() && alsAnzeige(bisher) == gewaehlt) return bisher;
    const QByteArray utf8 = QFile::encodeName(gewaehlt);
    struct stat info {};
    // lstat does not follow links, so a symbolic link whose target is gone still counts as an
    // existing name.
    if (::lstat(utf8.constData(), &info) == 0) return utf8.toStdString();
    const QFileInfo teile(gewaehlt);
    const QByteArray ordner = QFile::encodeName(teile.path());
    std::vector<std::string> treffer;
    if (DIR* d = ::opendir(ordner.constData())) {
        while (const dirent* e = ::readdir(d))
            if (QFile::decodeName(e->d_name) == teile.fileName()) treffer.emplace_back(e->d_name);
        ::closedir(d);
    }
    // "a\xff" and "a\xfe" are shown alike; with two such matches none is picked. An unreadable
    // folder gives no match and also ends in the UTF-8 name.
    if (treffer.size() == 1) return ordner.toStdString() + "/" + treffer.front();
    return utf8.toStdString();
}

} // namespace sudko::ui
