// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

#include "tools/deflate.h"

#include <array>

namespace {

// Bits go out least significant first, as deflate packs them.
struct BitWriter {
    Bytes &out;
    // Between calls this holds fewer than 8 waiting bits, so the longest put here, 13 extra
    // distance bits, reaches at most bit 20 of 32.
    uint32_t pending = 0;
    int count = 0;

    // The value must have no bits set above the lowest n, since they would be ORed into whatever
    // comes next. An n of 0 with value 0 is fine and adds nothing.
    void put(uint32_t bits, int n) {
        pending |= bits << count;
        count += n;
        while (count >= 8) {
            out.push_back(static_cast<uint8_t>(pending));
            pending >>= 8;
            count -= 8;
        }
    }
    // Huffman codes are defined most significant bit first.
    void put_code(uint32_t code, int n) {
        // Mirrors the n bits so that put, which sends the lowest bit first, emits the code's top
        // bit first: 0x30 in 8 bits goes in as 0x0C.
        uint32_t reversed = 0;
        for (int i = 0; i < n; ++i)
            reversed |= (code >> i & 1) << (n - 1 - i);
        put(reversed, n);
    }
    // Pads the last partial byte with zero bits. It must run after the final symbol and before any
    // whole bytes are appended to out.
    void finish() {
        if (count > 0) out.push_back(static_cast<uint8_t>(pending));
        pending = 0, count = 0;
    }
};

// The fixed Huffman code of a literal or length symbol (0..287).
void put_symbol(BitWriter &bits, int symbol) {
    if (symbol < 144)
        bits.put_code(0x30 + symbol, 8);
    else if (symbol < 256)
        bits.put_code(0x190 + symbol - 144, 9);
    else if (symbol < 280)
        bits.put_code(symbol - 256, 7);
    else
        bits.put_code(0xC0 + symbol - 280, 8);
}

constexpr std::array<int, 29> length_base = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                             15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                             67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> length_extra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> distance_base = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> distance_extra = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Expects a length of 3 to 258 and a distance of 1 to 32768. Both searches walk down to the
// largest base that fits, and the rest goes out as extra bits. Length 20 gives index 12, so symbol
// 269 and 1 in 2 bits; distance 100 gives code 13 and 3 in 5 bits. Starting from the top also
// gives length 258 its own code.
void put_match(BitWriter &bits, int length, int distance) {
    int code = 28;
    while (length_base[code] > length)
        --code;
    put_symbol(bits, 257 + code);
    bits.put(static_cast<uint32_t>(length - length_base[code]), length_extra[code]);
    code = 29;
    while (distance_base[code] > distance)
        --code;
    bits.put_code(static_cast<uint32_t>(code), 5);
    bits.put(static_cast<uint32_t>(distance - distance_base[code]), distance_extra[code]);
}

} // namespace

Bytes zlib_compress(const Bytes &raw) {
    constexpr int window = 32768, max_length = 258, max_chain = 128;
    constexpr int hash_size = 1 << 15;
    // The zlib header: deflate with a 32 KB window, which matches the search limit above.
    Bytes out = {0x78, 0x01};
    BitWriter bits{out};
    bits.put(1, 1); // the last block
    bits.put(1, 2); // fixed Huffman codes
    // For each hash, head has the latest position and previous links each position to the one
    // before it with the same hash; -1 ends a chain.
    std::vector<int> head(hash_size, -1), previous(raw.size(), -1);
    const int size = static_cast<int>(raw.size());
    auto hash = [&](int at) {
        // Reads three bytes, so callers first check that at + 2 is inside the data.
        return (raw[at] << 10 ^ raw[at + 1] << 5 ^ raw[at + 2]) & (hash_size - 1);
    };
    auto insert = [&](int at) {
        if (at + 2 >= size) return;
        const int h = hash(at);
        previous[at] = head[h];
        head[h] = at;
    };
    for (int at = 0; at < size;) {
        int best = 0, best_distance = 0;
        if (at + 2 < size) {
            int candidate = head[hash(at)];
            // Positions only decrease along a chain, so the first one beyond the window ends the
            // search. The chain limit bounds the time spent on repetitive data.
            for (int chain = 0; candidate >= 0 && at - candidate <= window && chain < max_chain;
                 ++chain, candidate = previous[candidate]) {
                int length = 0;
                // The candidate may run on past at. In a run of equal bytes this yields distance 1
                // and a long length, which a decoder copies from its own fresh output. Comparing
                // bytes also weeds out hash collisions.
                while (length < max_length && at + length < size &&
                       raw[candidate + length] == raw[at + length])
                    ++length;
                // On a tie the earlier find stays, which is the nearer one and never needs more
                // distance bits.
                if (length > best) best = length, best_distance = at - candidate;
            }
        }
        if (best >= 3) {
            put_match(bits, best, best_distance);
            // Positions inside the match are entered too, so later matches can start there.
            // Entering them only after the search keeps a position from finding itself.
            for (int i = 0; i < best; ++i)
                insert(at + i);
            at += best;
        } else {
            put_symbol(bits, raw[at]);
            insert(at);
            ++at;
        }
    }
    // End of block. Empty input gets here directly and its block is just the bytes 03 00.
    put_symbol(bits, 256);
    bits.finish();
    // Adler-32 of the uncompressed bytes, stored high byte first. The single byte 0x61 makes a and
    // b both 98, so 00 62 00 62.
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw)
        a = (a + byte) % 65521, b = (b + a) % 65521;
    const uint32_t adler = b << 16 | a;
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(adler >> shift));
    return out;
}
