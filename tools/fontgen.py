#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
# Copyright (C) 2026 The Kyvane Setup developers

"""Generates the glyph data of the text screen's three built-in fonts.

Reads Debian's VGA-shaped console font (console-data) and X11's misc-fixed 4x6
(xfonts-base), maps every code page 437 index to its glyph through the fonts'
Unicode tables, and writes screen/fonts/font_{small,normal,large}.cpp. Only a
developer who regenerates the data needs those packages; the build does not.

Bit layout of the output: glyph g starts at byte g * (width * height / 8);
pixel n of a glyph (row by row, left to right) is bit n % 8 of byte n / 8, so
bit 0 is the leftmost pixel.

Usage: tools/fontgen.py [output folder, default screen/fonts]
"""

import gzip
import os
import struct
import sys

VGA_FONT = "/usr/share/consolefonts/default8x16.psf.gz"
SMALL_FONT = "/usr/share/fonts/X11/misc/4x6.pcf.gz"

# Code page 437 in its graphic reading: codes below 32 and 127 are symbols.
CP437_SYMBOLS = [
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
]


def cp437_table():
    table = [ord(bytes([i]).decode("cp437")) for i in range(256)]
    table[0:32] = CP437_SYMBOLS
    table[127] = 0x2302
    return table


BLANK_BY_NATURE = {0, 32, 255}

# Symbols that misc-fixed 4x6 lacks, drawn for the 4 x 8 cell ('#' sets a pixel).
SMALL_HAND_DRAWN = {
    0x263A: ["....", "#.#.", "....", "#.#.", ".#..", "....", "....", "...."],
    0x263B: ["###.", ".#..", "###.", ".#..", "#.#.", "###.", "....", "...."],
    0x25D8: ["####", "####", "####", "#..#", "#..#", "####", "####", "####"],
    0x25CB: ["....", "....", ".##.", "#..#", "#..#", ".##.", "....", "...."],
    0x25D9: ["####", "####", "#..#", ".##.", ".##.", "#..#", "####", "####"],
    0x2642: ["....", ".###", "..##", "###.", "#.#.", "###.", "....", "...."],
    0x2640: ["....", "###.", "#.#.", "###.", ".#..", "###.", ".#..", "...."],
    0x263C: ["....", "#.#.", ".#..", "###.", ".#..", "#.#.", "....", "...."],
    0x25BA: ["....", "#...", "##..", "###.", "##..", "#...", "....", "...."],
    0x25C4: ["....", "..#.", ".##.", "###.", ".##.", "..#.", "....", "...."],
    0x203C: ["....", "#.#.", "#.#.", "#.#.", "....", "#.#.", "....", "...."],
    0x25AC: ["....", "....", "....", "....", "####", "####", "....", "...."],
    0x21A8: ["....", ".#..", "###.", ".#..", "###.", ".#..", "###.", "...."],
    0x25B2: ["....", "....", ".#..", ".#..", "###.", "###.", "....", "...."],
    0x25BC: ["....", "....", "###.", "###.", ".#..", ".#..", "....", "...."],
    0x2302: ["....", ".#..", "#.#.", "#.#.", "###.", "....", "....", "...."],
}


def is_stretched(cp):
    """Glyphs that must reach the cell's edges to join their neighbours."""
    return 0x2500 <= cp <= 0x259F or cp in (0x2320, 0x2321)


def is_shade(cp):
    return 0x2591 <= cp <= 0x2593


def read_psf1(path):
    """Glyph rows (lists of booleans) by code point, from a PSF1 font with a Unicode table."""
    data = gzip.open(path).read()
    if data[0:2] != b"\x36\x04" or not data[2] & 0x02:
        sys.exit(f"{path}: not a PSF1 font with a Unicode table")
    count = 512 if data[2] & 0x01 else 256
    height = data[3]
    bitmaps = data[4 : 4 + count * height]
    table = data[4 + count * height :]
    by_code_point = {}
    glyph = pos = 0
    while glyph < count:
        (value,) = struct.unpack_from("<H", table, pos)
        pos += 2
        if value == 0xFFFF:
            glyph += 1
        elif value == 0xFFFE:
            # A combining sequence follows; single code points are all that is needed.
            while struct.unpack_from("<H", table, pos)[0] != 0xFFFF:
                pos += 2
        else:
            rows = bitmaps[glyph * height : (glyph + 1) * height]
            by_code_point.setdefault(
                value, [[bool(b & (0x80 >> c)) for c in range(8)] for b in rows]
            )
    return by_code_point, 8, height


def read_pcf(path):
    """Glyph rows by code point, cell width and height, from an X11 PCF font."""
    data = gzip.open(path).read()
    if data[0:4] != b"\x01fcp":
        sys.exit(f"{path}: not a PCF font")
    (tables,) = struct.unpack_from("<i", data, 4)
    toc = {}
    for i in range(tables):
        kind, _, _, offset = struct.unpack_from("<iiii", data, 8 + 16 * i)
        toc[kind] = offset

    def table(kind):
        (fmt,) = struct.unpack_from("<i", data, toc[kind])
        return fmt, ">" if fmt & 4 else "<", toc[kind] + 4

    accelerators = 0x100 if 0x100 in toc else 0x02
    _, order, pos = table(accelerators)
    ascent, descent = struct.unpack_from(order + "ii", data, pos + 8)

    fmt, order, pos = table(0x04)
    metrics = []
    if fmt & 0x100:
        (count,) = struct.unpack_from(order + "h", data, pos)
        pos += 2
        for _ in range(count):
            metrics.append([b - 0x80 for b in data[pos : pos + 5]])
            pos += 5
    else:
        (count,) = struct.unpack_from(order + "i", data, pos)
        pos += 4
        for _ in range(count):
            metrics.append(list(struct.unpack_from(order + "hhhhh", data, pos)))
            pos += 12

    fmt, order, pos = table(0x08)
    (count,) = struct.unpack_from(order + "i", data, pos)
    offsets = struct.unpack_from(order + f"{count}i", data, pos + 4)
    bitmaps = pos + 4 + 4 * count + 16
    pad = 1 << (fmt & 3)
    msb_first = bool(fmt & 8)

    _, order, pos = table(0x20)
    min2, max2, min1, max1, _ = struct.unpack_from(order + "5h", data, pos)
    pos += 10
    width = max(m[2] for m in metrics)
    height = ascent + descent
    by_code_point = {}
    for byte1 in range(min1, max1 + 1):
        for byte2 in range(min2, max2 + 1):
            (index,) = struct.unpack_from(order + "H", data, pos)
            pos += 2
            if index != 0xFFFF:
                by_code_point[byte1 * 256 + byte2] = pcf_glyph(
                    data, bitmaps + offsets[index], metrics[index], pad, msb_first,
                    width, height, ascent)
    return by_code_point, width, height


def pcf_glyph(data, start, metric, pad, msb_first, width, height, ascent):
    """Places one PCF bitmap in the font's cell by its bearings and ascent."""
    left, right, _, glyph_ascent, glyph_descent = metric
    row_bytes = ((right - left + 7) // 8 + pad - 1) // pad * pad
    rows = [[False] * width for _ in range(height)]
    for y in range(glyph_ascent + glyph_descent):
        for x in range(right - left):
            byte = data[start + y * row_bytes + x // 8]
            bit = 0x80 >> (x % 8) if msb_first else 1 << (x % 8)
            cy, cx = ascent - glyph_ascent + y, left + x
            if byte & bit and 0 <= cy < height and 0 <= cx < width:
                rows[cy][cx] = True
    return rows


def from_art(art):
    return [[c == "#" for c in row] for row in art]


def blank(width, height):
    return [[False] * width for _ in range(height)]


def small_glyph(cp, fixed, fixed_height):
    """A 4 x 6 glyph in the 4 x 8 cell: text gets a blank row above and below; lines and
    blocks are stretched so that they still meet their neighbours; shades keep their
    two-row period."""
    if cp in SMALL_HAND_DRAWN:
        return from_art(SMALL_HAND_DRAWN[cp])
    rows = fixed[cp]
    if is_shade(cp):
        return [rows[r % 2] for r in range(8)]
    if is_stretched(cp):
        return [rows[max(0, min(fixed_height - 1, r - 1))] for r in range(8)]
    return blank(4, 1) + rows + blank(4, 8 - fixed_height - 1)


def scale2x(rows):
    """Doubles a glyph by the Scale2x rule; the edges repeat so lines run on to the border."""
    h, w = len(rows), len(rows[0])

    def at(y, x):
        return rows[max(0, min(h - 1, y))][max(0, min(w - 1, x))]

    out = blank(2 * w, 2 * h)
    for y in range(h):
        for x in range(w):
            p = at(y, x)
            a, b, c, d = at(y - 1, x), at(y, x + 1), at(y, x - 1), at(y + 1, x)
            e = [p, p, p, p]
            if c != b and a != d:
                e[0] = a if c == a else p
                e[1] = b if a == b else p
                e[2] = c if d == c else p
                e[3] = d if b == d else p
            out[2 * y][2 * x], out[2 * y][2 * x + 1] = e[0], e[1]
            out[2 * y + 1][2 * x], out[2 * y + 1][2 * x + 1] = e[2], e[3]
    return out


def pack(rows):
    """Pixel n (row by row, left to right) becomes bit n % 8 of byte n / 8."""
    pixels = [bit for row in rows for bit in row]
    out = bytearray(len(pixels) // 8)
    for n, bit in enumerate(pixels):
        if bit:
            out[n // 8] |= 1 << (n % 8)
    return bytes(out)


def check_complete(name, glyphs):
    for index, rows in enumerate(glyphs):
        empty = not any(any(row) for row in rows)
        if empty != (index in BLANK_BY_NATURE):
            sys.exit(f"{name}: glyph {index} is {'blank' if empty else 'not blank'}")


# The project's copyright notice, written first into every generated file.
COPYRIGHT = "Copyright (C) 2026 The Kyvane Setup developers"


def write_font(folder, stem, symbol, licence, header, glyphs, width, height):
    """licence: the SPDX expression of the glyph data, from its source font's licence."""
    check_complete(stem, glyphs)
    per_line = min(16, width * height // 8)
    table = cp437_table()
    lines = [f"// SPDX-License-Identifier: {licence}", f"// {COPYRIGHT}", ""]
    lines += [f"// {line}".rstrip() for line in header]
    lines += [
        "",
        '#include "screen/fonts/fonts.h"',
        "",
        "// clang-format off",
        f"const uint8_t {symbol}[256 * {width * height // 8}] = {{",
    ]
    for index, rows in enumerate(glyphs):
        data = pack(rows)
        lines.append(f"    // {index}: U+{table[index]:04X}")
        for start in range(0, len(data), per_line):
            lines.append("    " + " ".join(f"0x{b:02X}," for b in data[start : start + per_line]))
    lines += ["};", "// clang-format on", ""]
    with open(os.path.join(folder, f"{stem}.cpp"), "w", encoding="utf-8") as out:
        out.write("\n".join(lines))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "screen", "fonts")
    table = cp437_table()
    vga, vga_w, vga_h = read_psf1(VGA_FONT)
    fixed, fixed_w, fixed_h = read_pcf(SMALL_FONT)
    if (vga_w, vga_h) != (8, 16) or (fixed_w, fixed_h) != (4, 6):
        sys.exit("unexpected source font size")
    normal = [vga.get(cp, blank(8, 16)) if i else blank(8, 16) for i, cp in enumerate(table)]
    small = [small_glyph(cp, fixed, fixed_h) if i else blank(4, 8) for i, cp in enumerate(table)]
    large = [scale2x(rows) for rows in normal]

    vga_licence = [
        "Source: default8x16.psf.gz of Debian's console-data package, a font with the",
        "shapes of the standard VGA 8 x 16 text-mode font. Licence: GNU General Public",
        "License, version 2.",
    ]
    generated = "Generated by tools/fontgen.py; do not edit."
    write_font(folder, "font_normal", "scr_font_normal_glyphs", "GPL-2.0-only",
               ["8 x 16 glyphs of code page 437, one byte per row, bit 0 the leftmost pixel.",
                generated, ""] + vga_licence, normal, 8, 16)
    write_font(folder, "font_large", "scr_font_large_glyphs", "GPL-2.0-only",
               ["16 x 32 glyphs of code page 437: the 8 x 16 font doubled by the Scale2x",
                "rule. Two bytes per row, the first the left half, bit 0 the leftmost pixel.",
                generated, ""] + vga_licence, large, 16, 32)
    write_font(folder, "font_small", "scr_font_small_glyphs", "GPL-2.0-or-later",
               ["4 x 8 glyphs of code page 437, two rows per byte (bits 0-3 the upper row),",
                "bit 0 the leftmost pixel.",
                generated, "",
                "Source: 4x6.pcf.gz, X11's misc-fixed 4x6 of Debian's xfonts-base package,",
                "padded to 8 rows. Licence: public domain (\"Public domain font. Share and",
                "enjoy.\"). The sixteen symbols it lacks (1, 2, 8-12, 15-17, 19, 22, 23, 30,",
                "31 and 127) are drawn for this project and carry its licence,",
                "GPL-2.0-or-later."], small, 4, 8)


if __name__ == "__main__":
    main()
