// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the files given on the command line through a fuzz target once each, for builds
// without libFuzzer: the seed corpus and every case a fuzzer once found run as a test.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse);

int main(int argc, char** argv) {
    int gespielt = 0;
    for (int i = 1; i < argc; ++i) {
        std::ifstream ein(argv[i], std::ios::binary);
        if (!ein) {
            std::fprintf(stderr, "%s kann nicht gelesen werden\n", argv[i]);
            return 1;
        }
        const std::string text((std::istreambuf_iterator<char>(ein)), {});
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
        ++gespielt;
    }
    std::printf("%d Eingaben gespielt\n", gespielt);
    return gespielt > 0 ? 0 : 1;
}
