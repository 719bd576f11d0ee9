// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "darstellung/kartenmarken.h"

#include "darstellung/kartenpixel.h"
#include "resources/texte.h"

namespace sudko::darstellung {

// Works out a city's marks and gives them as rectangles and as words. stadtmarken reads the flags
// from the game for the player st.spieler, and a city number out of range has none set.
// kartenmarken turns the flags into filled rectangles that paint over one another, so their order
// in the list matters; inGeraetepixeln then scales a single one. stadtText names the same flags.
Stadtmarken stadtmarken(const Spielstand& st, int k) {
    Stadtmarken m;
    if (!st.Spiel || k < 0 || k >= STAEDTE) return m;
    const int sp = st.spieler;
    m.ausgewaehlt = st.instadt == k;
    for (int s = 0; s < SORTEN; ++s)
        if (st.kapazitaet[sp][s][k] > 0) m.brauerei = true;
    m.lager = st.lagerhaus[sp][k] != 0;
    return m;
}

namespace {

// The outline of a rectangle, `dicke` pixels wide, inside it.
void rahmen(std::vector<Markenteil>& aus, int x, int y, int b, int h, int dicke,
            std::uint32_t farbe) {
    // The upper and lower bars take the full width and the sides only what is left between them:
    // for height 10 and thickness 2 the sides are 6 high.
    aus.push_back({x, y, b, dicke, farbe});
    aus.push_back({x, y + h - dicke, b, dicke, farbe});
    aus.push_back({x, y + dicke, dicke, h - 2 * dicke, farbe});
    aus.push_back({x + b - dicke, y + dicke, dicke, h - 2 * dicke, farbe});
}

} // namespace

std::vector<Markenteil> kartenmarken(const Stadtmarken& m, int links, int oben, int rechts,
                                     int unten) {
    std::vector<Markenteil> aus;
    // The area's edges are inclusive: from 10 to 19 is 10 pixels.
    const int b = rechts - links + 1, h = unten - oben + 1;
    if (m.ausgewaehlt) {
        // Black, two pixels of white, black: four pixels along the area's edge.
        rahmen(aus, links, oben, b, h, 1, MARKE_SCHWARZ);
        // Each frame starts where the one outside it ends, at 1 and then at 1 + 2 = 3, and loses
        // twice that from its width and height.
        rahmen(aus, links + 1, oben + 1, b - 2, h - 2, 2, MARKE_WEISS);
        rahmen(aus, links + 3, oben + 3, b - 6, h - 6, 1, MARKE_SCHWARZ);
    }
    // Inside the frame's place, so that selection and buildings show together.
    const int innen = 5;
    if (m.brauerei) {
        const int x = links + innen, y = oben + innen;
        aus.push_back({x, y, 9, 9, MARKE_SCHWARZ});
        aus.push_back({x + 1, y + 1, 7, 7, MARKE_WEISS});
        aus.push_back({x + 3, y + 3, 3, 3, MARKE_SCHWARZ});
    }
    if (m.lager) {
        // rechts is itself part of the area, hence the + 1: with rechts = 100 the bar takes
        // columns 81 to 95.
        const int x = rechts - innen - 15 + 1, y = oben + innen;
        aus.push_back({x, y, 15, 9, MARKE_SCHWARZ});
        aus.push_back({x + 1, y + 1, 13, 7, MARKE_WEISS});
        aus.push_back({x + 4, y + 3, 2, 6, MARKE_SCHWARZ});
        aus.push_back({x + 9, y + 3, 2, 6, MARKE_SCHWARZ});
    }
    return aus;
}

Geraeterechteck inGeraetepixeln(const Markenteil& t, double verhaeltnis) {
    // The edges are rounded, not the size, so rectangles that touch on the map still touch on the
    // screen. At ratio 1.5, map pixel 0 becomes 2 device pixels wide and map pixel 1 becomes 1.
    const int x0 = geraetepixel(t.x, verhaeltnis), y0 = geraetepixel(t.y, verhaeltnis);
    const int x1 = geraetepixel(t.x + t.breite, verhaeltnis);
    const int y1 = geraetepixel(t.y + t.hoehe, verhaeltnis);
    return {x0, y0, x1 - x0, y1 - y0};
}

std::string stadtText(std::string_view name, const Stadtmarken& m) {
    std::string s(name);
    if (m.ausgewaehlt) s += ", " + std::string(text(Text::StadtAusgewaehlt));
    if (m.brauerei) s += ", " + std::string(text(Text::EigeneBrauerei));
    if (m.lager) s += ", " + std::string(text(Text::EigenesLagerhaus));
    return s;
}

} // namespace sudko::darstellung
