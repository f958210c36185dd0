// Draws the desktop icon from the utility's own 16 x 32 font: a framed 8 x 4 cell window
// reading "Kyvane Setup" on the navy of its windows, written as a 128 x 128 RGB PNG.
// Usage: make_icon OUTPUT.png
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "screen/fonts/fonts.h"

namespace {

constexpr int cell_w = 16, cell_h = 32, columns = 8, rows = 4;
constexpr int width = columns * cell_w, height = rows * cell_h;

struct Rgb {
    uint8_t r, g, b;
};
constexpr Rgb navy{4, 20, 64}, white{255, 255, 255}, yellow{255, 255, 85};

// Code page 437: the double-line frame around two lines of text.
const std::array<std::string, rows> screen = {
    "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xBB",
    "\xBAKyvane\xBA",
    "\xBASetup \xBA",
    "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xBC",
};

std::vector<uint8_t> draw() {
    std::vector<uint8_t> pixels(width * height * 3);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const auto glyph = static_cast<uint8_t>(screen[row][column]);
            const bool text = row > 0 && row < rows - 1 && column > 0 && column < columns - 1;
            const Rgb fg = text && row == 1 ? yellow : white;
            const uint8_t *bits = scr_font_large_glyphs + glyph * (cell_w * cell_h / 8);
            for (int n = 0; n < cell_w * cell_h; ++n) {
                const Rgb c = bits[n / 8] >> (n % 8) & 1 ? fg : navy;
                const int x = column * cell_w + n % cell_w, y = row * cell_h + n / cell_w;
                uint8_t *p = &pixels[(y * width + x) * 3];
                p[0] = c.r, p[1] = c.g, p[2] = c.b;
            }
        }
    return pixels;
}

uint32_t crc32(const uint8_t *data, size_t size, uint32_t crc = 0) {
    crc = ~crc;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k)
            crc = crc >> 1 ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

void put32(std::vector<uint8_t> &out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(v >> shift));
}

void chunk(std::vector<uint8_t> &png, const char *type, const std::vector<uint8_t> &data) {
    put32(png, static_cast<uint32_t>(data.size()));
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    put32(png, crc32(body.data(), body.size()));
}

// A zlib stream of stored (uncompressed) blocks: no compression library is needed.
std::vector<uint8_t> zlib_stored(const std::vector<uint8_t> &raw) {
    std::vector<uint8_t> z = {0x78, 0x01};
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw)
        a = (a + byte) % 65521, b = (b + a) % 65521;
    for (size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        const size_t n = std::min<size_t>(65535, raw.size() - at);
        z.push_back(at + n == raw.size() ? 1 : 0);
        z.push_back(n & 0xFF), z.push_back(n >> 8);
        z.push_back(~n & 0xFF), z.push_back((~n >> 8) & 0xFF);
        z.insert(z.end(), raw.begin() + at, raw.begin() + at + n);
    }
    put32(z, b << 16 | a);
    return z;
}

std::vector<uint8_t> png(const std::vector<uint8_t> &pixels) {
    std::vector<uint8_t> raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0); // no filter
        raw.insert(raw.end(), pixels.begin() + y * width * 3, pixels.begin() + (y + 1) * width * 3);
    }
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    put32(header, width);
    put32(header, height);
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8-bit RGB
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", zlib_stored(raw));
    chunk(out, "IEND", {});
    return out;
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc != 2) {
        std::fputs("usage: make_icon OUTPUT.png\n", stderr);
        return 2;
    }
    const std::vector<uint8_t> bytes = png(draw());
    std::FILE *file = std::fopen(argv[1], "wb");
    if (!file) return 1;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written ? 0 : 1;
}
