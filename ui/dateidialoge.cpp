#include "ui/dateidialoge.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace sudko::ui {

QString namensfilter(const FileDaten& daten) {
    // "Bier-Daten (*.SKO)|*.sko|": pairs of description and pattern. A description that
    // names its pattern in parentheses is shown as it is; the non-native dialog matches that
    // pattern without regard to case, so "*.SKO" also finds "spiel.sko".
    const QStringList teile = QString::fromStdString(daten.filter).split('|');
    QStringList filter;
    for (int i = 0; i + 1 < teile.size(); i += 2) {
        const QString& beschreibung = teile[i];
        const QString& muster = teile[i + 1];
        if (beschreibung.isEmpty()) continue;
        if (beschreibung.contains('('))
            filter << beschreibung;
        else
            filter << QStringLiteral("%1 (%2)").arg(beschreibung,
                                                    QString(muster).replace(';', ' '));
    }
    return filter.join(QStringLiteral(";;"));
}

namespace {

bool ausfuehren(QWidget* besitzer, FileDaten& daten, QFileDialog::AcceptMode art) {
    QFileDialog d(besitzer);
    d.setObjectName(art == QFileDialog::AcceptOpen ? QStringLiteral("dateiOeffnen")
                                                   : QStringLiteral("dateiSpeichern"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    // The save dialog overwrites without asking, as the rules expect.
    d.setOption(QFileDialog::DontConfirmOverwrite);
    d.setWindowModality(Qt::ApplicationModal);
    d.setAcceptMode(art);
    d.setFileMode(art == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                 : QFileDialog::AnyFile);
    d.setNameFilter(namensfilter(daten));
    d.setDefaultSuffix(QString::fromStdString(daten.defExt));
    const QString start =
        daten.initialDir.empty() ? QDir::currentPath() : QString::fromStdString(daten.initialDir);
    d.setDirectory(start);
    if (!daten.dateiname.empty()) {
        QFileInfo alt(QString::fromStdString(daten.dateiname));
        if (alt.isAbsolute()) d.setDirectory(alt.absolutePath());
        d.selectFile(alt.fileName());
    }
    if (d.exec() != QDialog::Accepted) return false;
    const QStringList gewaehlt = d.selectedFiles();
    if (gewaehlt.isEmpty()) return false;
    daten.dateiname = QDir::toNativeSeparators(gewaehlt.first()).toStdString();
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
