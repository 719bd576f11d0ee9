// SPDX-FileCopyrightText: 2026 SUDKO! contributors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sixteen colours of the standard palette, red, green, blue, in index order: the map and
// the icon use these and no others.
#include <array>
#include <cstdint>

constexpr std::array<std::array<std::uint8_t, 3>, 16> palette = {{{0, 0, 0},
                                                                  {191, 0, 0},
                                                                  {0, 191, 0},
                                                                  {191, 191, 0},
                                                                  {0, 0, 191},
                                                                  {191, 0, 191},
                                                                  {0, 191, 191},
                                                                  {192, 192, 192},
                                                                  {128, 128, 128},
                                                                  {255, 0, 0},
                                                                  {0, 255, 0},
                                                                  {255, 255, 0},
                                                                  {0, 0, 255},
                                                                  {255, 0, 255},
                                                                  {0, 255, 255},
                                                                  {255, 255, 255}}};
