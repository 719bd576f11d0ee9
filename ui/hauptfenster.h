// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main frame window: title line, menu, icon and the client window.
#include <QMainWindow>
#include <QMap>

#include <cstdint>
#include <memory>
#include <string>

class QAction;

namespace sudko::ui {

class Berichtsfenster;
class Client;
class Fuehrungsfenster;
class Hilfefenster;
class Menuetastatur;
class Netzsitzung;
class Statuszeile;
class Verlaufsfenster;
struct Netzauftrag;

class Hauptfenster : public QMainWindow {
    Q_OBJECT
public:
    explicit Hauptfenster(std::uint32_t saat, QWidget* parent = nullptr);
    ~Hauptfenster() override;

    Client* client() const { return client_; }
    Hilfefenster* hilfe() const { return hilfe_.get(); }
    Verlaufsfenster* verlauf() const { return verlauf_.get(); }
    Berichtsfenster* bericht() const { return bericht_.get(); }
    // The summary of a game that has ended, with "Neues Spiel" and "Schließen".
    Berichtsfenster* spielende() const { return spielende_.get(); }
    Statuszeile* statuszeile() const { return statuszeile_; }
    Fuehrungsfenster* einfuehrung() const { return einfuehrung_.get(); }
    // The menu item with this command id, or nullptr.
    QAction* aktion(int id) const { return aktionen_.value(id, nullptr); }
    // The menu bar's keyboard walk.
    Menuetastatur* menueTastatur() const { return menueTastatur_; }
    // The window's own size, the original's: the menu bar above the client area. Larger,
    // the whole content is scaled to fit (massstab()); Ctrl+0 returns to it.
    QSize grundGroesse() const { return grundGroesse_; }
    double massstab() const;
    // Where the window's size is kept between runs.
    static QString einstellungsSchluessel();
    // Where the choice of the month's report is kept; without one, the report is shown.
    static QString berichtSchluessel();
    // Where the choice of the status line is kept; without one, it is shown.
    static QString statuszeileSchluessel();

    static QIcon symbol();

    // The program's file argument: loaded as "Öffnen" loads a file, once the event loop runs
    // and the window is on the screen, so that a message about a bad file stands over it.
    void beimStartLaden(const QString& argument);
    // The same for the argument's bytes as the system gave them: a name that is no UTF-8 is
    // opened as it is.
    void beimStartLaden(const QByteArray& argument);
    // The name the open dialog would give for the argument: absolute, so that the save
    // dialogs start in the file's folder.
    static std::string dateinameAusArgument(const QString& argument);
    static std::string dateinameAusBytes(const QByteArray& argument);

#ifdef SUDKO_NETZ
    // A network game in place of the game in play: the main window becomes its client.
    void netzspielBeginnen(const Netzauftrag& auftrag);
    // The network game's client, or nullptr.
    Netzsitzung* netzsitzung() const {
        return netz_;
    }
#endif

public slots:
    // Every menu item is enabled as the rules find its command available now.
    void menueAktualisieren();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void menueAufbauen();
    void titelSetzen(const QString& titel);
    // The title line: the rules' title, and in a network game what the seat waits for.
    void titelZeigen();
    // Scales the content to the window's size now.
    void einpassen();
    void groesseMerken() const;
    // The month's report switched on or off, and the choice kept.
    void berichtSchalten(bool an);
    // The status line shown or hidden, the window taller or shorter by its height, and the
    // choice kept.
    void statuszeileSchalten(bool an);
    int statuszeileHoehe() const;
    // Every button's and menu item's tooltip and accessible description: what it does, and
    // why it is grayed.
    void beschreibungenSetzen();

    Client* client_;
    // A window of its own, like the help viewer, so that dialogs of the main window do not
    // block it.
    std::unique_ptr<Hilfefenster> hilfe_;
    std::unique_ptr<Verlaufsfenster> verlauf_;
    std::unique_ptr<Berichtsfenster> bericht_;
    std::unique_ptr<Berichtsfenster> spielende_;
    std::unique_ptr<Fuehrungsfenster> einfuehrung_;
    Statuszeile* statuszeile_ = nullptr;
    QMap<int, QAction*> aktionen_;
    Menuetastatur* menueTastatur_ = nullptr;
    QSize grundGroesse_;
    int grundMenueHoehe_ = 0;
    QString regelTitel_;
    Netzsitzung* netz_ = nullptr;
};

} // namespace sudko::ui
