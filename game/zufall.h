// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace sudko {

// The program's one random generator: a 32-bit linear congruential state whose bits 16 to
// 30 are the draw. Every decision scales a draw as (r * n) / 32768 in 32-bit arithmetic.
class Zufall {
public:
    explicit Zufall(std::uint32_t saat = 0) : zustand_(saat) {}
    void saat(std::uint32_t s) { zustand_ = s; }
    std::uint32_t zustand() const { return zustand_; }

    // The next draw, 0..32767.
    std::int32_t rand() {
        zustand_ = zustand_ * 22695477u + 1u;
        return static_cast<std::int32_t>((zustand_ >> 16) & 0x7fffu);
    }
    // A draw scaled to 0..n-1.
    std::int32_t zieh(std::int32_t n) { return rand() * n / 32768; }

private:
    std::uint32_t zustand_;
};

} // namespace sudko
