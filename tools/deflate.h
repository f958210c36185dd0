// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// A small zlib stream writer for the icon files: one deflate block with the fixed Huffman
// codes and greedy matches, enough for pictures of a few flat colours, with no library.
#pragma once

#include <cstdint>
#include <vector>

using Bytes = std::vector<uint8_t>;

Bytes zlib_compress(const Bytes &raw);
