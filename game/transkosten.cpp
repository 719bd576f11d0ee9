#include "game/regeln.h"

#include <utility>

namespace sudko {

namespace {

// Freight in Taler per 100 litres; only the pairs above the diagonal are looked up.
constexpr std::int16_t fracht[STAEDTE][STAEDTE] = {
    {0, 21, 11, 23, 24, 30, 24, 34, 42, 16}, {21, 0, 10, 22, 23, 29, 30, 37, 41, 22},
    {11, 10, 0, 12, 13, 19, 20, 27, 31, 12}, {23, 22, 12, 0, 13, 19, 29, 27, 31, 21},
    {24, 23, 13, 13, 0, 6, 16, 14, 18, 8},   {30, 29, 19, 19, 6, 0, 22, 20, 12, 14},
    {24, 30, 20, 29, 16, 22, 0, 10, 28, 8},  {34, 37, 27, 27, 14, 20, 10, 0, 18, 18},
    {42, 41, 31, 31, 18, 12, 28, 18, 0, 26}, {16, 22, 12, 21, 8, 14, 8, 18, 26, 0},
};

} // namespace

std::int16_t transkosten(std::int16_t i, std::int16_t k) {
    if (i < 0 || i >= STAEDTE || k < 0 || k >= STAEDTE) return 0;
    if (i > k) std::swap(i, k);
    return fracht[i][k];
}

} // namespace sudko
