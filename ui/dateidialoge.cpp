// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dateidialoge.h"

#include "ui/dateinamen.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QTreeView>

namespace sudko::ui {

QString namensfilter(const FileDaten& daten) {
    // A description that names its pattern in parentheses is shown as it is; the non-native
    // dialog matches that pattern without regard to case, so "*.SKO" also finds "spiel.sko".
    QStringList filter;
    for (const Dateityp& t : daten.filter) {
        const QString beschreibung = QString::fromStdString(t.beschreibung);
        if (beschreibung.contains('('))
            filter << beschreibung;
        else
            filter << QStringLiteral("%1 (%2)").arg(
                beschreibung, QString::fromStdString(t.muster).replace(';', ' '));
    }
    return filter.join(QStringLiteral(";;"));
}

QString datumsformat(const QLocale& sprache) {
    // The language's short date and time with the year in full: "dd.MM.yy HH:mm" in German
    // becomes "dd.MM.yyyy HH:mm", "dd/MM/yyyy HH:mm" in British English stays as it is.
    QString format = sprache.dateTimeFormat(QLocale::ShortFormat);
    static const QRegularExpression kurzesJahr(QStringLiteral("(?<!y)yy(?!y)"));
    format.replace(kurzesJahr, QStringLiteral("yyyy"));
    return format;
}

namespace {

// The columns of the file list in the program's language whatever the user's locale is
// (Qt's file list writes sizes and dates in the system's locale); the program sets the
// default locale to its language.
class Dateiliste : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int rolle) const override {
        if (rolle == Qt::DisplayRole && (index.column() == GROESSE || index.column() == DATUM)) {
            if (auto* dateien = qobject_cast<QFileSystemModel*>(sourceModel())) {
                const QFileInfo info = dateien->fileInfo(mapToSource(index));
                const QLocale sprache;
                if (index.column() == DATUM)
                    return sprache.toString(info.lastModified(), datumsformat(sprache));
                if (info.isDir()) return QString();
                return sprache.formattedDataSize(info.size());
            }
        }
        return QIdentityProxyModel::data(index, rolle);
    }

private:
    // The columns of Qt's file system model: name, size, type, date.
    static constexpr int GROESSE = 1;
    static constexpr int DATUM = 3;
};

// Size, type and date as wide as their contents and headers; the name takes the rest.
void spaltenBreitGenug(QFileDialog& d) {
    auto* liste = d.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!liste) return;
    QHeaderView* kopf = liste->header();
    kopf->setStretchLastSection(false);
    kopf->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int spalte = 1; spalte < kopf->count(); ++spalte)
        kopf->setSectionResizeMode(spalte, QHeaderView::ResizeToContents);
}

bool ausfuehren(QWidget* besitzer, FileDaten& daten, QFileDialog::AcceptMode art) {
    QFileDialog d(besitzer);
    d.setObjectName(art == QFileDialog::AcceptOpen ? QStringLiteral("dateiOeffnen")
                                                   : QStringLiteral("dateiSpeichern"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    // The save dialog overwrites without asking, as the rules expect.
    d.setOption(QFileDialog::DontConfirmOverwrite);
    d.setWindowModality(Qt::ApplicationModal);
    d.setProxyModel(new Dateiliste(&d));
    spaltenBreitGenug(d);
    d.setAcceptMode(art);
    // Any name is taken, as the rules' dialogs take it (they do not ask for an existing
    // file): loading then says whether it can be opened. Qt could not tell either for a
    // name that is no UTF-8, whose file it does not find under the name it shows.
    d.setFileMode(QFileDialog::AnyFile);
    d.setNameFilter(namensfilter(daten));
    d.setDefaultSuffix(QString::fromStdString(daten.defExt));
    const QString start =
        daten.initialDir.empty() ? QDir::currentPath() : QString::fromStdString(daten.initialDir);
    d.setDirectory(start);
    if (!daten.dateiname.empty()) {
        QFileInfo alt(alsAnzeige(daten.dateiname));
        if (alt.isAbsolute()) d.setDirectory(alt.absolutePath());
        d.selectFile(alt.fileName());
    }
    if (d.exec() != QDialog::Accepted) return false;
    const QStringList gewaehlt = d.selectedFiles();
    if (gewaehlt.isEmpty()) return false;
    daten.dateiname = alsSystemname(gewaehlt.first(), daten.dateiname);
    return true;
}

} // namespace

bool dateiOeffnen(QWidget* besitzer, FileDaten& daten) {
    return ausfuehren(besitzer, daten, QFileDialog::AcceptOpen);
}

bool dateiSpeichern(QWidget* besitzer, FileDaten& daten) {
    return ausfuehren(besitzer, daten, QFileDialog::AcceptSave);
}

} // namespace sudko::ui
