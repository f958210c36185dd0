// SPDX-License-Identifier: GPL-2.0-or-later
// Copyright (C) 2026 The Kyvane Setup developers

// Writes the program's picture (screen/icon.h) as the icon files of both platforms:
// SIZE.png for each icon-theme size, scalable.svg with one square per pixel of the 128-pixel
// picture, and windows.ico with the sizes that Explorer and the taskbar ask for.
// Usage: make_icon OUTPUT_FOLDER
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "screen/icon.h"
#include "tools/deflate.h"

namespace {

uint32_t crc32(const uint8_t *data, size_t size) {
    uint32_t crc = ~0u;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k)
            crc = crc >> 1 ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

void put32be(Bytes &out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(v >> shift));
}

void put_le(Bytes &out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void chunk(Bytes &png, const char *type, const Bytes &data) {
    put32be(png, static_cast<uint32_t>(data.size()));
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    put32be(png, crc32(body.data(), body.size()));
}

// An 8-bit RGB PNG of an opaque picture, or RGBA, as an icon file's entries must be.
Bytes png(const std::vector<uint32_t> &pixels, int size, bool alpha = false) {
    const int channels = alpha ? 4 : 3, stride = size * channels;
    Bytes rows(static_cast<size_t>(stride) * size);
    for (int i = 0; i < size * size; ++i) {
        const uint32_t p = pixels[i];
        uint8_t *at = &rows[static_cast<size_t>(i) * channels];
        at[0] = static_cast<uint8_t>(p >> 16), at[1] = static_cast<uint8_t>(p >> 8);
        at[2] = static_cast<uint8_t>(p);
        if (alpha) at[3] = static_cast<uint8_t>(p >> 24);
    }
    // Each row takes the filter (none, left or up) whose bytes lie nearest zero, the usual
    // choice; flat areas then become runs of zeros.
    Bytes raw;
    for (int y = 0; y < size; ++y) {
        const uint8_t *row = &rows[static_cast<size_t>(y) * stride];
        const uint8_t *up = y > 0 ? row - stride : nullptr;
        Bytes best;
        long best_cost = -1;
        for (uint8_t filter = 0; filter < 3; ++filter) {
            Bytes line = {filter};
            long cost = 0;
            for (int x = 0; x < stride; ++x) {
                const uint8_t before = filter == 1 && x >= channels ? row[x - channels]
                                       : filter == 2 && up          ? up[x]
                                                                    : 0;
                const auto value = static_cast<uint8_t>(row[x] - before);
                line.push_back(value);
                cost += value < 128 ? value : 256 - value;
            }
            if (best_cost < 0 || cost < best_cost) best = line, best_cost = cost;
        }
        raw.insert(raw.end(), best.begin(), best.end());
    }
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    put32be(header, size);
    put32be(header, size);
    header.insert(header.end(), {8, static_cast<uint8_t>(alpha ? 6 : 2), 0, 0, 0});
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", zlib_compress(raw));
    chunk(out, "IEND", {});
    return out;
}

// A 32-bit device-independent bitmap as an icon holds it: double height, rows bottom-up in
// BGRA, then an all-clear AND mask whose rows are padded to 32 bits.
Bytes icon_bitmap(const std::vector<uint32_t> &pixels, int size) {
    Bytes out;
    const int mask_row = (size + 31) / 32 * 4;
    put_le(out, 40, 4);
    put_le(out, size, 4);
    put_le(out, 2 * size, 4);
    put_le(out, 1, 2);
    put_le(out, 32, 2);
    put_le(out, 0, 4);
    put_le(out, size * size * 4 + mask_row * size, 4);
    for (int i = 0; i < 4; ++i)
        put_le(out, 0, 4);
    for (int y = size - 1; y >= 0; --y)
        for (int x = 0; x < size; ++x)
            put_le(out, pixels[y * size + x], 4);
    out.insert(out.end(), static_cast<size_t>(mask_row) * size, 0);
    return out;
}

// Bitmaps for the small sizes, which every Windows version reads; PNG for 256, as Windows
// itself stores that size.
Bytes ico(const std::vector<int> &sizes) {
    std::vector<Bytes> images;
    for (int size : sizes) {
        const std::vector<uint32_t> picture = scr_icon_picture(size);
        images.push_back(size >= 256 ? png(picture, size, true) : icon_bitmap(picture, size));
    }
    Bytes out;
    put_le(out, 0, 2);
    put_le(out, 1, 2);
    put_le(out, static_cast<uint32_t>(sizes.size()), 2);
    uint32_t offset = static_cast<uint32_t>(6 + 16 * sizes.size());
    for (size_t i = 0; i < sizes.size(); ++i) {
        out.push_back(static_cast<uint8_t>(sizes[i] >= 256 ? 0 : sizes[i]));
        out.push_back(static_cast<uint8_t>(sizes[i] >= 256 ? 0 : sizes[i]));
        put_le(out, 0, 2);
        put_le(out, 1, 2);
        put_le(out, 32, 2);
        put_le(out, static_cast<uint32_t>(images[i].size()), 4);
        put_le(out, offset, 4);
        offset += static_cast<uint32_t>(images[i].size());
    }
    for (const Bytes &image : images)
        out.insert(out.end(), image.begin(), image.end());
    return out;
}

// The 128-pixel picture as a navy square with one path per other colour, each horizontal run
// of a colour a rectangle one unit high: the glyph bits exactly, at any scale.
std::string svg() {
    constexpr int size = 128;
    const std::vector<uint32_t> picture = scr_icon_picture(size);
    const uint32_t background = picture[0];
    std::vector<uint32_t> colours;
    for (uint32_t p : picture)
        if (p != background && std::find(colours.begin(), colours.end(), p) == colours.end())
            colours.push_back(p);
    char text[96];
    std::snprintf(text, sizeof text,
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 %d %d\">\n", size, size);
    std::string out = text;
    std::snprintf(text, sizeof text, "<rect width=\"%d\" height=\"%d\" fill=\"#%06X\"/>\n", size,
                  size, background & 0xFFFFFF);
    out += text;
    for (uint32_t colour : colours) {
        std::snprintf(text, sizeof text, "<path fill=\"#%06X\" d=\"", colour & 0xFFFFFF);
        out += text;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size;) {
                if (picture[y * size + x] != colour) {
                    ++x;
                    continue;
                }
                int end = x;
                while (end < size && picture[y * size + end] == colour)
                    ++end;
                std::snprintf(text, sizeof text, "M%d %dh%dv1h-%dz", x, y, end - x, end - x);
                out += text;
                x = end;
            }
        out += "\"/>\n";
    }
    return out + "</svg>\n";
}

bool write(const std::string &path, const void *data, size_t size) {
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc != 2) {
        std::fputs("usage: make_icon OUTPUT_FOLDER\n", stderr);
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    bool ok = true;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const Bytes file = png(scr_icon_picture(size), size);
        ok = write(folder + std::to_string(size) + ".png", file.data(), file.size()) && ok;
    }
    const std::string scalable = svg();
    ok = write(folder + "scalable.svg", scalable.data(), scalable.size()) && ok;
    const Bytes windows = ico({16, 32, 48, 256});
    ok = write(folder + "windows.ico", windows.data(), windows.size()) && ok;
    if (!ok) std::fprintf(stderr, "make_icon: cannot write the icons into %s\n", argv[1]);
    return ok ? 0 : 1;
}
