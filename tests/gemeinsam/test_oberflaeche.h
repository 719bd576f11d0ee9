// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scripted user interface for the rules' tests: it records every message box, dialog,
// file dialog, button change and title, and answers from queues the test fills.
#include "game/oberflaeche.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace sudko::test {

struct Meldung {
    std::string text, titel;
    int stil;
};

struct Dialogaufruf {
    int vorlage; // the template's number, as the resources carry it
    std::string titel;
    // The record's fields as they stood when the dialog opened: texts, and list entries
    // joined with "; ".
    std::vector<std::string> felder;
};

class TestOberflaeche : public Oberflaeche {
public:
    // How the next dialog is answered: the function may change the record and returns the
    // button (IDOK or IDCANCEL). With no answer left a dialog is cancelled.
    std::deque<std::function<int(Transfersatz*)>> dialogAntworten;
    // Answers of question boxes (IDYES or IDNO); with none left the answer is No.
    std::deque<int> fragenAntworten;
    // Names chosen in the file dialogs; with none left the dialog is cancelled.
    std::deque<std::string> dateiAntworten;

    std::vector<Meldung> meldungen;
    std::vector<Dialogaufruf> dialoge;
    std::vector<std::string> titelZeilen;
    std::vector<bool> knopfWechsel;
    int dateidialoge = 0;

    int meldung(std::string_view text, std::string_view titel, int stil) override {
        meldungen.push_back({std::string(text), std::string(titel), stil});
        if (stil != MB_FRAGE) return IDOK;
        if (fragenAntworten.empty()) return IDNO;
        int a = fragenAntworten.front();
        fragenAntworten.pop_front();
        return a;
    }

    int dialog(Vorlage vorlage, Transfersatz* satz, std::string_view titel) override {
        Dialogaufruf aufruf{nummer(vorlage), std::string(titel), {}};
        if (satz)
            for (Feld f : satz->felder()) {
                if (auto* t = std::get_if<Textfeld*>(&f)) {
                    aufruf.felder.push_back((*t)->text());
                } else {
                    std::string zeile;
                    for (const auto& e : std::get<ListenDaten*>(f)->eintraege)
                        zeile += (zeile.empty() ? "" : "; ") + e;
                    aufruf.felder.push_back(zeile);
                }
            }
        dialoge.push_back(aufruf);
        if (dialogAntworten.empty()) return IDCANCEL;
        auto antwort = dialogAntworten.front();
        dialogAntworten.pop_front();
        return antwort(satz);
    }

    bool dateiOeffnen(FileDaten& d) override { return datei(d); }
    bool dateiSpeichern(FileDaten& d) override { return datei(d); }
    void knoepfe(bool an) override { knopfWechsel.push_back(an); }
    void titel(std::string_view text) override { titelZeilen.emplace_back(text); }

    // Convenience answers.
    static std::function<int(Transfersatz*)> ok() {
        return [](Transfersatz*) { return IDOK; };
    }
    static std::function<int(Transfersatz*)> abbruch() {
        return [](Transfersatz*) { return IDCANCEL; };
    }
    template <class Satz>
    static std::function<int(Transfersatz*)> mit(std::function<void(Satz&)> f) {
        return [f](Transfersatz* s) {
            f(dynamic_cast<Satz&>(*s));
            return IDOK;
        };
    }

private:
    bool datei(FileDaten& d) {
        ++dateidialoge;
        if (dateiAntworten.empty()) return false;
        d.dateiname = dateiAntworten.front();
        dateiAntworten.pop_front();
        return true;
    }
};

} // namespace sudko::test
