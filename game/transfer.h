// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Transfer records: the plain data through which a dialog receives its texts and gives back
// what the player entered. A record lists its fields in the order in which the dialog
// creates its controls, so one generic piece of code can bind them to controls or print them.
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sudko {

// Cuts a UTF-8 text to at most n characters (code points, not bytes).
std::string_view schneideZeichen(std::string_view text, std::size_t n);
// Counts the characters (code points) of a UTF-8 text.
std::size_t zeichenZahl(std::string_view text);

// A NUL-terminated text field of n bytes: it holds at most n - 1 characters.
class Textfeld {
public:
    explicit Textfeld(std::size_t bytes) : groesse_(bytes) {}
    std::size_t groesse() const { return groesse_; }
    std::size_t maxZeichen() const { return groesse_ - 1; }
    const std::string& text() const { return text_; }
    // Replaces the text; whatever does not fit the field is cut off.
    void setze(std::string_view neu);

private:
    std::size_t groesse_;
    std::string text_;
};

// List data: the entries in the order added and the indices of the selected entries. The
// list boxes may show the entries sorted; the selection always refers to this order.
struct ListenDaten {
    std::vector<std::string> eintraege;
    std::vector<int> auswahl;

    void hinzu(std::string_view eintrag) { eintraege.emplace_back(eintrag); }
    void waehle(int index) { auswahl.assign(1, index); }
    // The selected entry cut to n - 1 characters, or the empty text when none is selected.
    std::string gewaehlt(std::size_t bytes) const;
};

using Feld = std::variant<Textfeld*, ListenDaten*>;

class Transfersatz {
public:
    virtual ~Transfersatz() = default;
    virtual std::vector<Feld> felder() = 0;
};

// Dialog 1, the new game's name.
struct TDiaUeTraPu : Transfersatz {
    Textfeld neuname{30};
    std::vector<Feld> felder() override { return {&neuname}; }
};

// Dialog 2, the city information window.
struct TInfoFen : Transfersatz {
    Textfeld text1{70}, text2{50}, text3{50}, text4{50}, text5{50}, text6{50}, text7{50}, text8{50};
    std::vector<Feld> felder() override {
        return {&text1, &text2, &text3, &text4, &text5, &text6, &text7, &text8};
    }
    void leeren() {
        for (Textfeld* f : {&text1, &text2, &text3, &text4, &text5, &text6, &text7, &text8})
            f->setze("");
    }
};

// Dialogs 3 and 8: one list box and nothing else.
struct ListenSatz : Transfersatz {
    ListenDaten zeilen;
    std::vector<Feld> felder() override { return {&zeilen}; }
};

// Dialog 4, building a brewery.
struct TraBauPu : Transfersatz {
    Textfeld text1{50}, text2{50};
    ListenDaten braunamen;
    std::vector<Feld> felder() override { return {&text1, &text2, &braunamen}; }
};

// Dialog 10, expanding a brewery. text2 is one byte longer than the template's 80, so
// that the text with a five-digit maximum fits whole.
struct TraErwPu : Transfersatz {
    Textfeld text1{50}, text2{81}, text3{50};
    ListenDaten braunamen;
    std::vector<Feld> felder() override { return {&text1, &text2, &text3, &braunamen}; }
};

// Dialog 5, beer transport.
struct TraBierTraPu : Transfersatz {
    Textfeld text1{50}, menge{10};
    ListenDaten braunamen, stadtname;
    std::vector<Feld> felder() override { return {&text1, &menge, &braunamen, &stadtname}; }
};

// Dialog 7, prices.
struct PreisTraPu : Transfersatz {
    Textfeld text1{50}, text2{50}, text3{50}, text4{50}, text5{10}, text6{10}, text7{10};
    std::vector<Feld> felder() override {
        return {&text1, &text2, &text3, &text4, &text5, &text6, &text7};
    }
};

// Dialog 6, money transfer.
struct TraGeldPu : Transfersatz {
    ListenDaten stadtname;
    Textfeld menge{10}, text1{50};
    std::vector<Feld> felder() override { return {&stadtname, &menge, &text1}; }
};

} // namespace sudko
