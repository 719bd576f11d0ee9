#include "sim/skript.h"

namespace sudko::sim {

std::optional<Zeile> zeileLesen(std::string_view text) {
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    if (text.empty() || text.front() == '#') return std::nullopt;
    Zeile zeile;
    const auto blank = text.find(' ');
    zeile.wort = std::string(text.substr(0, blank));
    if (blank == std::string_view::npos) return zeile;
    std::string_view rest = text.substr(blank + 1);
    for (;;) {
        const auto bar = rest.find('|');
        zeile.felder.emplace_back(rest.substr(0, bar));
        if (bar == std::string_view::npos) break;
        rest.remove_prefix(bar + 1);
    }
    return zeile;
}

} // namespace sudko::sim
