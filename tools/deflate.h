// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A zlib stream (RFC 1950) of one deflate block with the fixed Huffman codes (RFC 1951):
// repeats found within the last 32 KiB, the rest as literals. Enough for the generators'
// pictures, which are mostly long runs and repeated rows.
#pragma once

#include <cstdint>
#include <vector>

std::vector<std::uint8_t> zlib_gepackt(const std::vector<std::uint8_t>& roh);
