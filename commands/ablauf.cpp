// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The store of the flows' frames: a frame given back is kept for the next flow of at most
// its size, so that the same commands over and over (a month after a month) take their
// frames from it and not from the heap.
#include "commands/ablauf.h"

#include <array>
#include <new>

namespace sudko {

namespace {

// Each block begins with its size, in a header as aligned as operator new's blocks.
constexpr std::size_t KOPF = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

struct Vorrat {
    std::array<void*, 8> bloecke{};
    std::size_t zahl = 0;

    ~Vorrat() {
        for (std::size_t i = 0; i < zahl; ++i) ::operator delete(bloecke[i]);
    }
};

thread_local Vorrat vorrat;

std::size_t& groesseVon(void* block) {
    return *static_cast<std::size_t*>(block);
}

} // namespace

void* Ablauf::promise_type::operator new(std::size_t groesse) {
    for (std::size_t i = 0; i < vorrat.zahl; ++i) {
        void* block = vorrat.bloecke[i];
        if (groesseVon(block) >= groesse) {
            vorrat.bloecke[i] = vorrat.bloecke[--vorrat.zahl];
            return static_cast<char*>(block) + KOPF;
        }
    }
    void* block = ::operator new(KOPF + groesse);
    groesseVon(block) = groesse;
    return static_cast<char*>(block) + KOPF;
}

void Ablauf::promise_type::operator delete(void* p, std::size_t) noexcept {
    void* block = static_cast<char*>(p) - KOPF;
    if (vorrat.zahl < vorrat.bloecke.size()) {
        vorrat.bloecke[vorrat.zahl++] = block;
        return;
    }
    ::operator delete(block);
}

} // namespace sudko
