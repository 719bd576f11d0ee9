// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The flows: steps surfacing from nested flows to the one driver, flows dropped while they
// wait, and the answers a front end gives reaching the records and the game.
#include "befehl_fixture.h"
#include "tests/savegame/testordner.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace sudko::test {
namespace {

// What the flows of these tests did, in order.
struct Spur {
    std::vector<std::string> ereignisse;
    int lebend = 0; // frames of the flows whose locals are alive
};

struct Lebt {
    Spur& spur;
    explicit Lebt(Spur& s) : spur(s) { ++spur.lebend; }
    ~Lebt() { --spur.lebend; }
};

Ablauf innen(Spur& spur, int runde) {
    Lebt lebt(spur);
    ListenSatz satz;
    satz.zeilen.hinzu("Zeile " + std::to_string(runde));
    const int knopf = co_await Dialogschritt{Vorlage::Firmenwerte, &satz, "innen"};
    spur.ereignisse.push_back("innen " + std::to_string(runde) + ": " + std::to_string(knopf));
}

// A message, then the inner flow twice, the second time inside a flow of its own, then a
// question whose answer the flow keeps.
Ablauf zwischen(Spur& spur) {
    Lebt lebt(spur);
    co_await innen(spur, 2);
}

Ablauf aussen(Spur& spur) {
    Lebt lebt(spur);
    const int ok = co_await Meldungsschritt{"Anfang", "", Meldungsart::Info};
    spur.ereignisse.push_back("Anfang: " + std::to_string(ok));
    co_await innen(spur, 1);
    co_await zwischen(spur);
    // An empty flow is finished at once and shows nothing.
    co_await Ablauf{};
    const int ja = co_await Meldungsschritt{"Weiter?", "Frage", Meldungsart::Frage};
    spur.ereignisse.push_back("Frage: " + std::to_string(ja));
}

// Which step a flow waits at, in a line.
std::string beschreibe(const Schritt& s) {
    if (const auto* m = std::get_if<Meldungsschritt>(&s))
        return "Meldung " + std::string(m->text) + " " + std::to_string(stilVon(m->art));
    if (const auto* d = std::get_if<Dialogschritt>(&s))
        return "Dialog " + std::to_string(nummer(d->vorlage)) + " " + std::string(d->titel) + " " +
               static_cast<ListenSatz*>(d->satz)->zeilen.eintraege.at(0);
    return std::holds_alternative<Oeffnenschritt>(s) ? "Öffnen" : "Speichern";
}

TEST(Ablauf, SchritteGeschachtelterAblaeufeKommenBeimAeusserstenAn) {
    Spur spur;
    Ablauf a = aussen(spur);
    EXPECT_EQ(spur.lebend, 0) << "a flow begins when it is first asked";
    std::vector<std::string> gesehen;
    const int antworten[] = {IDOK, IDCANCEL, IDOK, IDYES};
    for (int knopf : antworten) {
        ASSERT_FALSE(a.fertig());
        gesehen.push_back(beschreibe(a.schritt()));
        a.antworte(knopf);
    }
    EXPECT_TRUE(a.fertig());
    a.antworte(IDOK); // one answer too many goes nowhere
    EXPECT_TRUE(a.fertig());
    EXPECT_EQ(spur.lebend, 0);
    const std::vector<std::string> schritte = {
        "Meldung Anfang " + std::to_string(MB_INFO),
        "Dialog " + std::to_string(nummer(Vorlage::Firmenwerte)) + " innen Zeile 1",
        "Dialog " + std::to_string(nummer(Vorlage::Firmenwerte)) + " innen Zeile 2",
        "Meldung Weiter? " + std::to_string(MB_FRAGE)};
    EXPECT_EQ(gesehen, schritte);
    const std::vector<std::string> ereignisse = {"Anfang: 1", "innen 1: 2", "innen 2: 1",
                                                 "Frage: 6"};
    EXPECT_EQ(spur.ereignisse, ereignisse);
}

TEST(Ablauf, EinWartenderAblaufLaesstSichVerwerfen) {
    // Dropped at each of its steps, the flow and the flows it waits for release their
    // locals, and nothing after the step runs.
    for (int schritte = 0; schritte <= 3; ++schritte) {
        Spur spur;
        {
            Ablauf a = aussen(spur);
            for (int i = 0; i < schritte; ++i) a.antworte(IDOK);
            ASSERT_FALSE(a.fertig());
            EXPECT_GE(spur.lebend, 1);
            // Moved, the flow goes on where it waited.
            Ablauf b = std::move(a);
            EXPECT_TRUE(a.fertig());
            EXPECT_FALSE(b.fertig());
        }
        EXPECT_EQ(spur.lebend, 0) << "dropped after " << schritte << " answers";
        EXPECT_EQ(spur.ereignisse.size(), static_cast<std::size_t>(schritte));
    }
}

// A service that throws at the first step, as the runner does at the end of its script.
class WirftOberflaeche : public StilleOberflaeche {
public:
    int meldung(std::string_view, std::string_view, int) override {
        throw std::runtime_error("Ende");
    }
};

TEST(Ablauf, EinWerfenderDienstVerwirftDenAblauf) {
    Spur spur;
    WirftOberflaeche ui;
    EXPECT_THROW(durchlaufen(aussen(spur), ui), std::runtime_error);
    EXPECT_EQ(spur.lebend, 0);
    EXPECT_TRUE(spur.ereignisse.empty());
}

class AblaufBefehlTest : public BefehlTest {};

TEST_F(AblaufBefehlTest, DieAntwortenErreichenDenSatzUndDasSpiel) {
    // A new game: the name asked for goes into the dialog's record; an empty one is
    // refused and asked for again, in the same flow.
    st.Spiel = 0;
    Ablauf a = rw.ablauf(Befehl::Neu);
    for (const std::string name : {"", "Hans Meier"}) {
        ASSERT_FALSE(a.fertig());
        const auto* d = std::get_if<Dialogschritt>(&a.schritt());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->vorlage, Vorlage::NeuesSpiel);
        static_cast<TDiaUeTraPu*>(d->satz)->neuname.setze(name);
        a.antworte(IDOK);
        if (name.empty()) {
            ASSERT_FALSE(a.fertig());
            const auto* m = std::get_if<Meldungsschritt>(&a.schritt());
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->text, text(Text::KeinNameAngegeben));
            EXPECT_EQ(m->art, Meldungsart::Warnung);
            a.antworte(IDOK);
        }
    }
    ASSERT_FALSE(a.fertig());
    const auto* m = std::get_if<Meldungsschritt>(&a.schritt());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->art, Meldungsart::Info);
    EXPECT_EQ(st.Spiel, 1);
    EXPECT_EQ(st.name[st.spieler], "Hans Meier");
    ASSERT_FALSE(ui.knopfWechsel.empty());
    EXPECT_TRUE(ui.knopfWechsel.back());
    a.antworte(IDOK);
    EXPECT_TRUE(a.fertig());
    EXPECT_TRUE(ui.meldungen.empty()) << "the flow showed nothing itself";
    EXPECT_TRUE(ui.dialoge.empty());

    // "Speichern unter" waits for the save-as choice, then for "Speichern", which writes
    // the file whose name the front end put into the settings.
    Testordner ordner("sudko-ablauf");
    Ablauf s = rw.ablauf(Befehl::SpeichernAls);
    ASSERT_FALSE(s.fertig());
    const auto* wahl = std::get_if<Speichernschritt>(&s.schritt());
    ASSERT_NE(wahl, nullptr);
    EXPECT_EQ(wahl->daten, &Pruefzugang::fileDaten(rw));
    const std::string datei = ordner.pfad("SPIEL.SKO");
    wahl->daten->dateiname = datei;
    EXPECT_FALSE(std::filesystem::exists(datei));
    s.antworte(IDOK);
    EXPECT_TRUE(s.fertig());
    EXPECT_TRUE(std::filesystem::exists(datei));
    EXPECT_EQ(rw.dateiname(), datei);

    // The map's right click: the city's information, then with OK its sales figures.
    Ablauf k = rw.rechtsklickAblauf(-1, -1);
    ASSERT_FALSE(k.fertig());
    EXPECT_EQ(std::get<Dialogschritt>(k.schritt()).vorlage, Vorlage::Stadtinfo);
    EXPECT_EQ(std::get<Dialogschritt>(k.schritt()).titel, st.stadt[st.instadt]);
    k.antworte(IDOK);
    ASSERT_FALSE(k.fertig());
    EXPECT_EQ(std::get<Dialogschritt>(k.schritt()).vorlage, Vorlage::Verkaufszahlen);
    k.antworte(IDOK);
    EXPECT_TRUE(k.fertig());
}

} // namespace
} // namespace sudko::test
