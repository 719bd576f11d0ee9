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

struct Umgebung {
    const char* name;
    std::map<std::string, std::string> variablen;
    Sprache erwartet;
};

const std::map<std::string, std::string>* aktuelleUmgebung = nullptr;

const char* variable(const char* name) {
    const auto it = aktuelleUmgebung->find(name);
    return it == aktuelleUmgebung->end() ? nullptr : it->second.c_str();
}

TEST(Sprache, AusDerUmgebungInGettextsReihenfolge) {
    const Sprache DE = Sprache::Deutsch, EN = Sprache::Englisch;
    const std::vector<Umgebung> faelle = {
        {"nichts gesetzt", {}, DE},
        {"LANGUAGE", {{"LANGUAGE", "en"}, {"LANG", "de_DE.UTF-8"}}, EN},
        {"LANGUAGE, erste bekannte Sprache", {{"LANGUAGE", "fr:en_GB:de"}}, EN},
        {"LANGUAGE, Deutsch zuerst", {{"LANGUAGE", "de:en"}, {"LANG", "en_US.UTF-8"}}, DE},
        {"LANGUAGE ohne bekannte, dann LANG", {{"LANGUAGE", "fr:it"}, {"LANG", "en_US.UTF-8"}}, EN},
        {"LANGUAGE leer", {{"LANGUAGE", ""}, {"LANG", "en_US.UTF-8"}}, EN},
        {"LC_ALL vor LANG", {{"LC_ALL", "de_AT@euro"}, {"LANG", "en_US.UTF-8"}}, DE},
        {"LC_ALL vor LC_MESSAGES", {{"LC_ALL", "en_IE.UTF-8"}, {"LC_MESSAGES", "de_DE"}}, EN},
        {"LC_MESSAGES vor LANG", {{"LC_MESSAGES", "en_GB"}, {"LANG", "de_DE.UTF-8"}}, EN},
        {"die erste gesetzte Locale entscheidet",
         {{"LC_MESSAGES", "fr_FR"}, {"LANG", "en_US"}},
         DE},
        {"C-Locale", {{"LANG", "C.UTF-8"}}, DE},
        {"andere Sprache", {{"LANG", "fr_FR.UTF-8"}}, DE},
        {"Grossbuchstaben", {{"LANG", "EN_US"}}, EN},
        {"kein Sprachkürzel", {{"LANGUAGE", "english"}, {"LANG", "de_DE"}}, DE},
    };
    for (const Umgebung& f : faelle) {
        aktuelleUmgebung = &f.variablen;
        EXPECT_EQ(spracheDerUmgebung(variable), f.erwartet) << f.name;
    }
}

TEST(Sprache, DerSeiteAusAdresseOderBrowser) {
    const Sprache DE = Sprache::Deutsch, EN = Sprache::Englisch;
    struct Fall {
        std::string_view gewuenscht, liste;
        Sprache erwartet;
    };
    const Fall faelle[] = {
        {"", "", DE},
        {"en", "de-DE,de", EN},
        {"de", "en-US,en", DE},
        {"fr", "en-US,en", EN}, // an unknown wish counts as none
        {"", "fr-FR, en-GB, de", EN},
        {"", "de-AT,en", DE},
        {"", "fr,it", DE},
        {"", "EN", EN},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(spracheDerSeite(f.gewuenscht, f.liste), f.erwartet)
            << f.gewuenscht << " / " << f.liste;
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

TEST(Texttabelle, JederTextIstUebersetztUndBehaeltSeineUmwandlungen) {
    ASSERT_FALSE(texttabelle().empty());
    for (const Texteintrag& e : texttabelle()) {
        EXPECT_FALSE(e.deutsch.empty()) << e.name;
        EXPECT_FALSE(e.englisch.empty()) << e.name << " has no English text";
        EXPECT_EQ(umwandlungen(e.englisch), umwandlungen(e.deutsch)) << e.name;
    }
}

TEST(Texttabelle, TextFolgtDerSprache) {
    spracheSetzen(Sprache::Englisch);
    EXPECT_EQ(text(Text::NaechsteRunde), "Next round");
    EXPECT_EQ(text(Text::NichtErweitern), "Don't expand");
    EXPECT_EQ(deutsch(Text::NichtErweitern), "nicht bauen");
    EXPECT_EQ(vorlagen::knopfText(4, 2), "Don't build");
    EXPECT_EQ(text(Text::Keiner), "");
    // A format is handed on as data(): the view ends where the literal does.
    const std::string_view f = text(Text::Titelzeile);
    EXPECT_EQ(f.data()[f.size()], '\0');
    spracheSetzen(Sprache::Deutsch);
    EXPECT_EQ(text(Text::NaechsteRunde), "Nächste Runde");
    EXPECT_EQ(vorlagen::knopfText(10, 2), "nicht bauen");
    EXPECT_EQ(text(Text::Keiner), "");
}

} // namespace
} // namespace sudko
