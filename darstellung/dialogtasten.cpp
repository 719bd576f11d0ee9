// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "darstellung/dialogtasten.h"

#include "game/oberflaeche.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <tuple>

namespace sudko::darstellung {

using vorlagen::Art;

namespace {

// Decides what a key does in a dialog or list box and how a sorted list is ordered, keeping no
// state between calls. The dialog functions scan the template's controls in order and share the
// small tests for buttons and editable fields; listenZiel is index arithmetic alone. For sorting,
// gewichte turns each UTF-8 text into weights, vergleiche compares two such keys, and
// sortierteReihenfolge returns entry indices and leaves the texts where they are.
const vorlagen::Steuerelement* element(const vorlagen::Dialogvorlage& v, int id) {
    if (id == -1) return nullptr;
    for (const vorlagen::Steuerelement& e : v.elemente)
        if (e.id == id) return &e;
    return nullptr;
}

bool istKnopf(const vorlagen::Steuerelement& e) {
    return e.art == Art::Knopf || e.art == Art::StandardKnopf;
}

bool istEingabe(const vorlagen::Steuerelement& e) {
    return e.art == Art::Edit && !(e.stil & vorlagen::GESPERRT);
}

} // namespace

int anfangsfokus(const vorlagen::Dialogvorlage& v) {
    // Each preference gets a full pass, so a single-line input late in the template still beats an
    // earlier list. A multi-line input is skipped here and can be chosen only by the last pass,
    // after the lists.
    for (const vorlagen::Steuerelement& e : v.elemente)
        if (istEingabe(e) && !(e.stil & vorlagen::MEHRZEILIG)) return e.id;
    for (const vorlagen::Steuerelement& e : v.elemente)
        if (e.art == Art::Liste) return e.id;
    // A window of read-only lines (the city's) opens on its first line, which a screen reader
    // reads then, not on a button below them.
    for (const vorlagen::Steuerelement& e : v.elemente)
        if (e.art == Art::Edit) return e.id;
    return IDOK;
}

int dialogTaste(const vorlagen::Dialogvorlage& v, Taste t, int fokus) {
    if (t == Taste::Escape) return IDCANCEL;
    if (t != Taste::Enter) return 0;
    // An unknown focus id, a list or a read-only field falls through to the default button; only a
    // multi-line field open for typing keeps Enter.
    if (const vorlagen::Steuerelement* f = element(v, fokus)) {
        if (istKnopf(*f)) return f->id;
        if (istEingabe(*f) && (f->stil & vorlagen::MEHRZEILIG)) return 0;
    }
    for (const vorlagen::Steuerelement& e : v.elemente)
        if (e.art == Art::StandardKnopf) return e.id;
    return IDOK;
}

int listenZiel(Taste t, int aktuell, int anzahl, int sichtbar) {
    if (anzahl <= 0) return -1;
    const int letzte = anzahl - 1;
    // At least one line, so that paging still moves in a box that shows a single line.
    const int seite = std::max(1, sichtbar - 1);
    // An index outside the list is treated like no selection.
    const bool ohne = aktuell < 0 || aktuell > letzte;
    const int n = ohne ? 0 : aktuell;
    switch (t) {
    case Taste::Runter:
        return ohne ? 0 : std::min(letzte, n + 1);
    case Taste::Hoch:
        return ohne ? 0 : std::max(0, n - 1);
    case Taste::PosEins:
        return 0;
    case Taste::Ende:
        return letzte;
    case Taste::BildRunter:
        // Needs no special case without a selection, as n is then 0: with five visible lines and
        // ten entries it goes to 4, and from 7 it stops at 9.
        return std::min(letzte, n + seite);
    case Taste::BildHoch:
        return ohne ? 0 : std::max(0, n - seite);
    default:
        return -1;
    }
}

namespace {

// One character's weights: its group and letter (first level), its accent (second), its case
// (third).
struct Gewicht {
    // Blanks weigh 1, other characters 10 to 1910, digits from 2048 and letters from 3097, so the
    // groups cannot overlap.
    int primaer;
    int sekundaer;
    int tertiaer;
};

// Decodes one UTF-8 character at `i`, which must lie inside the text, and moves `i` past it. The
// lead byte gives the length and its low bits the start of the code: C3 BC becomes 0xFC. In a
// sequence cut short `i` may end beyond the text, which the caller's loop condition tolerates.
std::uint32_t naechstesZeichen(const std::string& s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t n = b >= 0xf0 ? 4 : b >= 0xe0 ? 3 : b >= 0xc0 ? 2 : 1;
    std::uint32_t c = n == 1 ? b : b & (0x3f >> (n - 1));
    for (std::size_t k = 1; k < n && i + k < s.size(); ++k)
        c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
    i += n;
    return c;
}

// The Latin-1 letters À..ÿ as their base letters (0 for the two that are no letters).
constexpr char basis[] = "AAAAAAACEEEEIIIIDNOOOOO\0OUUUUYTsaaaaaaaceeeeiiiidnooooo\0ouuuuyty";
static_assert(sizeof basis == 0x40 + 1);

void gewichte(const std::string& s, std::vector<Gewicht>& aus) {
    aus.clear();
    std::size_t i = 0;
    while (i < s.size()) {
        const std::uint32_t c = naechstesZeichen(s, i);
        char b = 0;
        int akzent = 0;
        if (c < 0x80) {
            b = static_cast<char>(c);
        } else if (c >= 0xc0 && c <= 0xff && basis[c - 0xc0]) {
            b = basis[c - 0xc0];
            // A capital and its small letter carry the same accent.
            akzent = 1 + static_cast<int>((c - 0xc0) & 0x1f);
        }
        // Two weights let "Maße" match "Masse" letter for letter; the accent 1 then puts "Masse"
        // first.
        if (c == 0xdf) { // ß sorts as "ss"
            aus.push_back({3000 + 's', 1, 0});
            aus.push_back({3000 + 's', 1, 0});
            continue;
        }
        if (b >= 'a' && b <= 'z') {
            aus.push_back({3000 + b, akzent, 0});
        } else if (b >= 'A' && b <= 'Z') {
            aus.push_back({3000 + (b - 'A' + 'a'), akzent, 1});
        } else if (b >= '0' && b <= '9') {
            aus.push_back({2000 + b, 0, 0});
        } else if (c == ' ' || c == '\t') {
            aus.push_back({1, 0, 0});
        } else {
            // Punctuation and anything else between the blanks and the digits, by code.
            aus.push_back({static_cast<int>(10 + std::min<std::uint32_t>(c, 1900)), 0, 0});
        }
    }
}

// -1, 0 or 1: the texts compared level by level.
int vergleiche(const std::vector<Gewicht>& a, const std::vector<Gewicht>& b) {
    // A later level counts only if the whole texts tie on the earlier one: "Ahorn" precedes "Ähre"
    // because o comes before r, and the accent is not reached.
    for (int stufe = 0; stufe < 3; ++stufe) {
        const std::size_t n = std::min(a.size(), b.size());
        for (std::size_t i = 0; i < n; ++i) {
            const int x = stufe == 0 ? a[i].primaer : stufe == 1 ? a[i].sekundaer : a[i].tertiaer;
            const int y = stufe == 0 ? b[i].primaer : stufe == 1 ? b[i].sekundaer : b[i].tertiaer;
            if (x != y) return x < y ? -1 : 1;
        }
        // A text that is the beginning of another comes first, "Bad" before "Baden". Past this
        // point both keys have equal length.
        if (stufe == 0 && a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    }
    return 0;
}

} // namespace

std::vector<int> sortierteReihenfolge(const std::vector<std::string>& eintraege) {
    std::vector<std::vector<Gewicht>> schluessel(eintraege.size());
    // Keys are built once per entry, not again for each comparison.
    for (std::size_t i = 0; i < eintraege.size(); ++i) gewichte(eintraege[i], schluessel[i]);
    std::vector<int> r(eintraege.size());
    std::iota(r.begin(), r.end(), 0);
    std::stable_sort(r.begin(), r.end(), [&](int a, int b) {
        return vergleiche(schluessel[static_cast<std::size_t>(a)],
                          schluessel[static_cast<std::size_t>(b)]) < 0;
    });
    return r;
}

} // namespace sudko::darstellung
