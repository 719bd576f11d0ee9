#include "game/regeln.h"

namespace sudko {

// The market of city k shares the city's demand out among the brands on sale there by
// their share points, pass after pass, as long as demand is left and someone has stock.
void markt(Spielstand& st, int k) {
    for (int c = 0; c < FIRMEN; ++c)
        for (int s = 0; s < SORTEN; ++s) {
            st.angebot[c][s][k] = st.aktang[c][s][k];
            st.verkauf[c][s][k] = 0;
        }

    std::int32_t rest = st.bedarf[k];
    std::int32_t antg;
    do {
        antg = 0;
        std::int32_t vermeng = 0;
        for (int c = 0; c < FIRMEN; ++c)
            for (int s = 0; s < SORTEN; ++s) st.anteil[c][s] = 0;

        for (int c = 0; c < FIRMEN; ++c)
            for (int s = 0; s < SORTEN; ++s) {
                if (st.aktang[c][s][k] <= 0) continue;
                const Taler q = st.bierqual[c][s];
                const float qualdiff = static_cast<float>(q - st.stqual[k]);
                const float preisdiff =
                    static_cast<float>(static_cast<Taler>(st.preis[c][s][k]) / (q * 3));
                st.anteil[c][s] = Anteile(qualdiff, preisdiff);
                antg += st.anteil[c][s];
            }

        for (int c = 0; c < FIRMEN; ++c)
            for (int s = 0; s < SORTEN; ++s) {
                if (st.anteil[c][s] <= 0) continue;
                const double wert = st.anteil[c][s];
                const double menge =
                    static_cast<double>(static_cast<Taler>(wert) / antg * static_cast<Taler>(rest));
                std::int32_t& lager = st.aktang[c][s][k];
                std::int32_t& verkauft = st.verkauf[c][s][k];
                if (lager > menge) {
                    verkauft = liter(static_cast<Taler>(verkauft) + menge);
                    lager = liter(static_cast<Taler>(lager) - menge);
                    vermeng = liter(static_cast<Taler>(vermeng) + menge);
                } else {
                    verkauft = summe32(static_cast<std::int64_t>(verkauft) + lager);
                    vermeng = summe32(static_cast<std::int64_t>(vermeng) + lager);
                    lager = 0;
                }
            }
        rest = summe32(static_cast<std::int64_t>(rest) - vermeng);
    } while (rest > 10 && antg != 0);
}

} // namespace sudko
