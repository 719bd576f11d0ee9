// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "befehl_fixture.h"

#include <optional>
#include <regex>

namespace sudko::test {
namespace {

class SpielendeTest : public BefehlTest {
protected:
    // "Firmenwerte" as it shows the companies now: one line each that brews.
    std::vector<std::string> firmenwerte() {
        rw.CmStat();
        std::vector<std::string> z;
        const std::string& liste = ui.dialoge.back().felder.at(0);
        for (std::size_t a = 0, e; a < liste.size(); a = e + 2) {
            e = liste.find("; ", a);
            if (e == std::string::npos) e = liste.size();
            z.push_back(liste.substr(a, e - a));
        }
        return z;
    }
    // The share "Firmenwerte" shows of company `name`, as "37%".
    static std::string anteil(const std::vector<std::string>& werte, const std::string& name) {
        std::smatch m;
        const std::regex muster(R"(^.{17} +\d+/ *\d+ +(\d+%) )");
        for (const std::string& w : werte)
            if (w.starts_with(name + " ") && std::regex_search(w, m, muster)) return m[1];
        return "(not listed)";
    }
};

// How the game ends decides the summary's first line: the player's victory with its share,
// a computer company's with its name and share, the player's bankruptcy. The message of the
// end comes as before; the summary is read once, and a month without an end has none.
TEST_F(SpielendeTest, SiegNiederlageUndPleite) {
    const std::string ich = st.name[SP], andere = st.name[3];
    struct Fall {
        const char* was;
        int firma;   // whose sales win, -1 for none
        bool pleite; // the player is worth less than nothing
        std::string anfang, meldung;
    };
    const Fall faelle[] = {
        {"the player wins", SP, false, "Sie haben mit ", text(Text::Gewonnen).data()},
        {"a computer company wins", 3, false, andere + " hat mit ",
         std::string(text(Text::GewinnerVor)) + andere + std::string(text(Text::GewinnerNach))},
        {"the player goes bankrupt", -1, true, ich + " ist pleite",
         std::string(text(Text::PleiteVor)) + ich + std::string(text(Text::PleiteNach))},
    };
    const Spielstand anfang = st;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        st = anfang;
        ui.meldungen.clear();
        if (f.firma >= 0) {
            st.kapazitaet[f.firma][0][SP] = 100000;
            st.verkauf[f.firma][0][SP] = 100000;
        }
        if (f.pleite) st.geld[SP][SP] = -1000000;
        const std::vector<std::string> werte = firmenwerte();
        EXPECT_FALSE(rw.spielendeLesen()) << "no end before the month";
        rw.CmWeiter();
        ASSERT_FALSE(ui.meldungen.empty());
        EXPECT_EQ(ui.meldungen[0].text, f.meldung);
        const std::optional<Berichtstext> e = rw.spielendeLesen();
        ASSERT_TRUE(e);
        EXPECT_FALSE(rw.spielendeLesen()) << "read once";
        EXPECT_EQ(e->titel, text(Text::AbschlussTitel));
        ASSERT_FALSE(e->zeilen.empty());
        EXPECT_TRUE(e->zeilen[0].starts_with(f.anfang)) << e->zeilen[0];
        if (f.firma >= 0) {
            EXPECT_NE(e->zeilen[0].find(" " + anteil(werte, st.name[f.firma]) + " "),
                      std::string::npos)
                << e->zeilen[0] << " / " << anteil(werte, st.name[f.firma]);
        }
        // The standings name every company once.
        for (int c = 0; c < FIRMEN; ++c) {
            const std::string platz = ". " + st.name[c] + ": ";
            int n = 0;
            for (const std::string& z : e->zeilen) n += z.find(platz) != std::string::npos;
            EXPECT_EQ(n, 1) << st.name[c];
        }
    }
    st = anfang;
    rw.CmWeiter();
    EXPECT_FALSE(rw.spielendeLesen()) << "an ordinary month";
}

} // namespace
} // namespace sudko::test
