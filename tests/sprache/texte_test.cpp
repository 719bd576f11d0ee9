// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/dialogvorlagen.h"
#include "resources/texte.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace sudko {
namespace {

// The languages by their codes; German is always there, English is always listed.
Sprache spracheNamens(std::string_view kuerzel) {
    const auto s = spracheZumNamen(kuerzel);
    EXPECT_TRUE(s.has_value()) << kuerzel;
    return s.value_or(Sprache::Deutsch);
}

// Checks how the program picks German or English and what its text table then returns. Two
// table-driven tests feed environments and page requests to the selection functions. Another
// compares the printf conversions of each German and English pair through umwandlungen(), and the
// last switches the current language and looks texts up. That language is shared state which
// outlives a test.
struct Umgebung {
    const char* name;
    std::map<std::string, std::string> variablen;
    Sprache erwartet;
};

// Carries the current case's map to variable(), whose signature has no room for it. It points into
// a test's local table and must be set before each lookup, since variable() dereferences it
// unchecked.
const std::map<std::string, std::string>* aktuelleUmgebung = nullptr;

// Answers like getenv: null for an unset name, "" for one set but empty. The pointer belongs to
// the map's string.
const char* variable(const char* name) {
    const auto it = aktuelleUmgebung->find(name);
    return it == aktuelleUmgebung->end() ? nullptr : it->second.c_str();
}

// "xx" and "yy" are codes no catalog has.
TEST(Sprache, AusDerUmgebungInGettextsReihenfolge) {
    const Sprache DE = Sprache::Deutsch, EN = spracheNamens("en");
    const std::vector<Umgebung> faelle = {
        {"nichts gesetzt", {}, DE},
        {"LANGUAGE", {{"LANGUAGE", "en"}, {"LANG", "de_DE.UTF-8"}}, EN},
        {"LANGUAGE, erste bekannte Sprache", {{"LANGUAGE", "xx:en_GB:de"}}, EN},
        {"LANGUAGE, Deutsch zuerst", {{"LANGUAGE", "de:en"}, {"LANG", "en_US.UTF-8"}}, DE},
        {"LANGUAGE ohne bekannte, dann LANG", {{"LANGUAGE", "xx:yy"}, {"LANG", "en_US.UTF-8"}}, EN},
        {"LANGUAGE leer", {{"LANGUAGE", ""}, {"LANG", "en_US.UTF-8"}}, EN},
        {"LC_ALL vor LANG", {{"LC_ALL", "de_AT@euro"}, {"LANG", "en_US.UTF-8"}}, DE},
        {"LC_ALL vor LC_MESSAGES", {{"LC_ALL", "en_IE.UTF-8"}, {"LC_MESSAGES", "de_DE"}}, EN},
        {"LC_MESSAGES vor LANG", {{"LC_MESSAGES", "en_GB"}, {"LANG", "de_DE.UTF-8"}}, EN},
        {"die erste gesetzte Locale entscheidet",
         {{"LC_MESSAGES", "xx_XX"}, {"LANG", "en_US"}},
         DE},
        {"C-Locale", {{"LANG", "C.UTF-8"}}, DE},
        {"andere Sprache", {{"LANG", "xx_XX.UTF-8"}}, DE},
        {"Grossbuchstaben", {{"LANG", "EN_US"}}, EN},
        {"kein Sprachkürzel", {{"LANGUAGE", "english"}, {"LANG", "de_DE"}}, DE},
    };
    for (const Umgebung& f : faelle) {
        aktuelleUmgebung = &f.variablen;
        EXPECT_EQ(spracheDerUmgebung(variable), f.erwartet) << f.name;
    }
}

TEST(Sprache, DerSeiteAusAdresseOderBrowser) {
    const Sprache DE = Sprache::Deutsch, EN = spracheNamens("en");
    struct Fall {
        std::string_view gewuenscht, liste;
        Sprache erwartet;
    };
    const Fall faelle[] = {
        {"", "", DE},
        {"en", "de-DE,de", EN},
        {"de", "en-US,en", DE},
        {"xx", "en-US,en", EN}, // an unknown wish counts as none
        {"", "xx-XX, en-GB, de", EN},
        {"", "de-AT,en", DE},
        {"", "xx,yy", DE},
        {"", "EN", EN},
        {"", "xx;q=0.9,en;q=0.8", EN},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(spracheDerSeite(f.gewuenscht, f.liste), f.erwartet)
            << f.gewuenscht << " / " << f.liste;
}

// Every language of the list by its code, and by locale names that name it.
TEST(Sprache, JedeSpracheDerListeMitIhremKuerzel) {
    ASSERT_GE(sprachen().size(), 2u);
    EXPECT_EQ(sprachen()[0].kuerzel, "de");
    for (std::size_t i = 0; i < sprachen().size(); ++i) {
        const Sprachinfo& s = sprachen()[i];
        const auto nr = static_cast<Sprache>(i);
        EXPECT_EQ(spracheZumNamen(s.kuerzel), nr) << s.kuerzel;
        EXPECT_EQ(spracheZumNamen(std::string(s.kuerzel) + ".UTF-8"), nr) << s.kuerzel;
        EXPECT_EQ(kuerzel(nr), s.kuerzel);
        EXPECT_FALSE(s.gebiet.empty()) << s.kuerzel;
        // The manual is the language's own or the English one; the end page is its own.
        EXPECT_TRUE(s.handbuch == "handbuch.html" || s.handbuch == "handbuch.en.html" ||
                    s.handbuch == "handbuch." + std::string(s.kuerzel) + ".html")
            << s.handbuch;
        EXPECT_NE(s.ende.find("ende"), std::string_view::npos);
    }
    EXPECT_EQ(sprachinfo(spracheNamens("en")).handbuch, "handbuch.en.html");
    EXPECT_EQ(spracheZumNamen("de-AT"), Sprache::Deutsch);
    for (const char* name : {"", "C", "POSIX", "english", "xx_XX", "-de"})
        EXPECT_FALSE(spracheZumNamen(name).has_value()) << name;
}

// The printf conversions of a text, in order: precision, length and conversion. Flags and
// width only pad, and a translation may leave the padding out.
std::vector<std::string> umwandlungen(std::string_view text) {
    const auto folgen = [&](std::size_t& i, std::string_view zeichen) {
        while (i < text.size() && zeichen.find(text[i]) != std::string_view::npos) ++i;
    };
    std::vector<std::string> aus;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') continue;
        std::size_t j = i + 1;
        folgen(j, "-+ #0");
        folgen(j, "0123456789*");
        const std::size_t anfang = j;
        if (j < text.size() && text[j] == '.') {
            ++j;
            folgen(j, "0123456789*");
        }
        folgen(j, "hlL");
        if (j < text.size() &&
            std::string_view("diouxXeEfFgGcs%").find(text[j]) != std::string_view::npos) {
            aus.emplace_back(text.substr(anfang, j + 1 - anfang));
            i = j;
        }
    }
    return aus;
}

// Every text in every language of the list: translated in each of its plural forms, and
// each form with the German text's conversions.
TEST(Texttabelle, JederTextIstUebersetztUndBehaeltSeineUmwandlungen) {
    ASSERT_FALSE(texttabelle().empty());
    for (std::size_t i = 1; i < sprachen().size(); ++i) {
        const auto s = static_cast<Sprache>(i);
        const std::string_view k = sprachen()[i].kuerzel;
        ASSERT_GE(mehrzahlFormen(s), 1u) << k;
        for (const Texteintrag& e : texttabelle()) {
            EXPECT_FALSE(e.deutsch.empty()) << e.name;
            const unsigned formen = e.mehrzahl ? mehrzahlFormen(s) : 1;
            for (unsigned f = 0; f < formen; ++f) {
                const std::string_view u = uebersetzung(e.schluessel, s, f);
                EXPECT_FALSE(u.empty()) << k << ": " << e.name << " form " << f << " is missing";
                EXPECT_EQ(umwandlungen(u), umwandlungen(e.deutsch)) << k << ": " << e.name;
            }
            EXPECT_TRUE(uebersetzung(e.schluessel, s, formen).empty()) << k << ": " << e.name;
        }
    }
}

// A text with a number takes the form its language's rule gives the number: English has
// "1 step" and "2 steps"; German, the source, writes what the table has for both.
TEST(Texttabelle, MehrzahlNachDerRegelDerSprache) {
    const Sprache EN = spracheNamens("en");
    EXPECT_EQ(mehrzahlFormen(EN), 2u);
    const struct {
        unsigned long n;
        unsigned form;
    } faelle[] = {{0, 1}, {1, 0}, {2, 1}, {11, 1}, {101, 1}};
    for (const auto& f : faelle) EXPECT_EQ(mehrzahlForm(EN, f.n), f.form) << f.n;

    spracheSetzen(EN);
    EXPECT_TRUE(text(Text::ErweiternKosten, 1).ends_with("%d step"));
    EXPECT_TRUE(text(Text::ErweiternKosten, 165).ends_with("%d steps"));
    EXPECT_EQ(text(Text::ErweiternKosten), text(Text::ErweiternKosten, 1));
    // A plain text has one form whatever the number.
    EXPECT_EQ(text(Text::NaechsteRunde, 5), "Next round");
    // Each form ends where its literal does, so that it can serve as a format.
    for (unsigned long n : {1ul, 2ul}) {
        const std::string_view f = text(Text::ErweiternKosten, n);
        EXPECT_EQ(f.data()[f.size()], '\0');
    }
    spracheSetzen(Sprache::Deutsch);
    EXPECT_EQ(text(Text::ErweiternKosten, 1), text(Text::ErweiternKosten, 2));
    EXPECT_EQ(text(Text::ErweiternKosten, 1), deutsch(Text::ErweiternKosten));
}

TEST(Texttabelle, TextFolgtDerSprache) {
    spracheSetzen(spracheNamens("en"));
    EXPECT_EQ(text(Text::NaechsteRunde), "Next round");
    EXPECT_EQ(text(Text::NichtErweitern), "Don't expand");
    EXPECT_EQ(deutsch(Text::NichtErweitern), "nicht bauen");
    EXPECT_EQ(vorlagen::knopfText(4, 2), "Don't build");
    EXPECT_EQ(text(Text::Keiner), "");
    EXPECT_EQ(handbuchDatei(), "handbuch.en.html");
    // A format is handed on as data(): the view ends where the literal does.
    const std::string_view f = text(Text::Titelzeile);
    EXPECT_EQ(f.data()[f.size()], '\0');
    spracheSetzen(Sprache::Deutsch);
    EXPECT_EQ(text(Text::NaechsteRunde), "Nächste Runde");
    EXPECT_EQ(vorlagen::knopfText(10, 2), "nicht bauen");
    EXPECT_EQ(text(Text::Keiner), "");
    EXPECT_EQ(handbuchDatei(), "handbuch.html");
}

} // namespace
} // namespace sudko
