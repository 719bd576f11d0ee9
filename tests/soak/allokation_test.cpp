// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A round allocates nothing: every allocation of the program is counted, through operator
// new and the C allocator, while rounds are played on a silent seam.
#include "commands/regelwerk.h"
#include "tests/gemeinsam/namens_oberflaeche.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define SUDKO_ZAEHLT 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SUDKO_ZAEHLT 0
#endif
#endif
#ifndef SUDKO_ZAEHLT
#define SUDKO_ZAEHLT 1
#endif

namespace {
std::atomic<long> anforderungen{0};
std::atomic<bool> zaehlen{false};
} // namespace

#if SUDKO_ZAEHLT
namespace {
void gezaehlt() {
    if (zaehlen.load(std::memory_order_relaxed)) anforderungen.fetch_add(1);
}
} // namespace

// The C allocator is replaced too, so that the formatter or anything else calling malloc
// directly is counted. glibc's own entry points do the work. A static program cannot
// define malloc beside the C library's own; there the linker wraps the calls instead
// (--wrap=malloc and friends, SUDKO_C_ALLOKATOR_UMHUELLT).
#if defined(SUDKO_C_ALLOKATOR_UMHUELLT)
#define SUDKO_C(name) __wrap_##name
#else
#define SUDKO_C(name) name
#endif
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void __libc_free(void*);
void* SUDKO_C(malloc)(std::size_t n) {
    gezaehlt();
    return __libc_malloc(n);
}
void* SUDKO_C(calloc)(std::size_t n, std::size_t g) {
    gezaehlt();
    return __libc_calloc(n, g);
}
void* SUDKO_C(realloc)(void* p, std::size_t n) {
    gezaehlt();
    return __libc_realloc(p, n);
}
}

void* operator new(std::size_t n) {
    gezaehlt();
    if (void* p = __libc_malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    return operator new(n);
}
void operator delete(void* p) noexcept {
    __libc_free(p);
}
void operator delete[](void* p) noexcept {
    __libc_free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    __libc_free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    __libc_free(p);
}
#endif

namespace {

using namespace sudko;

long allokationenIn(Regelwerk& regeln, int runden) {
    anforderungen = 0;
    zaehlen = true;
    for (int i = 0; i < runden; ++i) regeln.CmWeiter();
    zaehlen = false;
    return anforderungen.load();
}

TEST(Allokation, DerZaehlerSiehtAllokationen) {
    if (!SUDKO_ZAEHLT) GTEST_SKIP() << "the sanitizer owns the allocator";
    anforderungen = 0;
    zaehlen = true;
    auto* p = new int(1);
    // volatile: a malloc whose block is only freed may otherwise be left out by the compiler.
    void* volatile q = std::malloc(10);
    zaehlen = false;
    delete p;
    std::free(q);
    EXPECT_EQ(anforderungen.load(), 2);
}

// The benchmark's round, then a long stretch of a game on several seeds, in which companies
// go bankrupt and games are won (their message boxes are part of the round).
TEST(Allokation, EineRundeAllokiertNichts) {
    if (!SUDKO_ZAEHLT) GTEST_SKIP() << "the sanitizer owns the allocator";
    for (std::uint32_t saat : {1u, 2u, 3u, 7u, 42u}) {
        test::NamensOberflaeche ui;
        Regelwerk regeln(ui, saat);
        test::mittlerePartie(regeln);
        EXPECT_EQ(allokationenIn(regeln, 1), 0) << "Saat " << saat << ", Runde 101";
        EXPECT_EQ(allokationenIn(regeln, 1000), 0) << "Saat " << saat << ", 1000 Runden danach";
    }
}

} // namespace
