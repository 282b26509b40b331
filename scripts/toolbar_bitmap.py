#!/usr/bin/env python3
"""toolbar_bitmap.py -- writes the demo's and the tests' toolbar bitmap: 16x15 glyphs side by
side in a 24-bit BMP, on the light grey that toolbars take for their background.

usage: toolbar_bitmap.py OUTPUT.bmp
"""
import struct
import sys

# One character per pixel; '.' is the background.
PALETTE = {
    '.': (192, 192, 192), 'k': (0, 0, 0), 'g': (128, 128, 128), 'w': (255, 255, 255),
    'y': (255, 255, 0), 'b': (0, 0, 128), 'r': (200, 30, 30), 'c': (0, 128, 128),
}

GLYPHS = [
    # new: a page with a folded corner
    ["................", "...kkkkkkk......", "...kwwwwwkk.....", "...kwwwwwkwk....", "...kwwwwwkkkk...",
     "...kwwwwwwwwk...", "...kwwwwwwwwk...", "...kwwwwwwwwk...", "...kwwwwwwwwk...", "...kwwwwwwwwk...",
     "...kwwwwwwwwk...", "...kwwwwwwwwk...", "...kwwwwwwwwk...", "...kkkkkkkkkk...", "................"],
    # open: a folder
    ["................", "................", "..kkkk..........", ".kyyyyk.........", ".kyyyykkkkkkk...",
     ".kyyyyyyyyyyk...", ".kyykkkkkkkkkkk.", ".kyykyyyyyyyyyk.", ".kykyyyyyyyyyk..", ".kkyyyyyyyyyyk..",
     ".kkyyyyyyyyyk...", ".kkkkkkkkkkkk...", "................", "................", "................"],
    # save: a disk
    ["................", ".kkkkkkkkkkkkk..", ".kbkwwwwwwwkbk..", ".kbkwwwwwwwkbk..", ".kbkwwwwwwwkbk..",
     ".kbkwwwwwwwkbk..", ".kbbkkkkkkkbbk..", ".kbbbbbbbbbbbk..", ".kbbkkkkkkkbbk..", ".kbbkggkwwkbbk..",
     ".kbbkggkwwkbbk..", "..kbkggkwwkbbk..", "...kkkkkkkkkkk..", "................", "................"],
    # cut: scissors
    ["................", "....k.....k.....", "....k.....k.....", "....k.....k.....", "....kk...kk.....",
     ".....k...k......", ".....kk.kk......", "......kkk.......", ".......k........", "......bkb.......",
     "....bbb.bbb.....", "...b..b.b..b....", "...b..b.b..b....", "....bb...bb.....", "................"],
    # copy: two pages
    ["................", ".kkkkkk.........", ".kwwwwkk........", ".kwwwwkwk.......", ".kwwkkkkkkk.....",
     ".kwwkwwwwwkk....", ".kwwkwwwwwkwk...", ".kwwkwwwwwkkkk..", ".kwwkwwwwwwwwk..", ".kkkkwwwwwwwwk..",
     "....kwwwwwwwwk..", "....kwwwwwwwwk..", "....kwwwwwwwwk..", "....kkkkkkkkkk..", "................"],
    # bold: a heavy B
    ["................", "................", "...kkkkkkk......", "....kkk..kkk....", "....kkk...kkk...",
     "....kkk...kkk...", "....kkk..kkk....", "....kkkkkkk.....", "....kkk..kkk....", "....kkk...kkk...",
     "....kkk...kkk...", "....kkk..kkk....", "...kkkkkkkk.....", "................", "................"],
    # print: a printer
    ["................", ".....kkkkkkk....", ".....kwwwwwk....", ".....kwwwwwk....", "...kkkkkkkkkkk..",
     "..kggggggggggk..", "..kgggggggyygk..", "..kggggggggggk..", "..kkkkkkkkkkkk..", "..kgkwwwwwwkgk..",
     "...kkwwwwwwkk...", ".....kwwwwwk....", ".....kkkkkkk....", "................", "................"],
    # colour: three spools of thread
    ["................", "................", "..kkkk.kkkk.kkkk", "...rr...cc...yy.", "..rrrr.cccc.yyyy",
     "..rrrr.cccc.yyyy", "..rrrr.cccc.yyyy", "..rrrr.cccc.yyyy", "..rrrr.cccc.yyyy", "..rrrr.cccc.yyyy",
     "...rr...cc...yy.", "..kkkk.kkkk.kkkk", "................", "................", "................"],
]

WIDTH, HEIGHT = 16, 15


def main():
    for glyph in GLYPHS:
        assert len(glyph) == HEIGHT and all(len(row) == WIDTH for row in glyph), glyph
    width = WIDTH * len(GLYPHS)
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in reversed(range(HEIGHT)):  # bottom-up
        row = bytearray()
        for glyph in GLYPHS:
            for ch in glyph[y]:
                r, g, b = PALETTE[ch]
                row += bytes((b, g, r))
        rows.append(bytes(row) + b'\0' * (stride - len(row)))
    pixels = b''.join(rows)
    header = struct.pack('<IiiHHIIiiII', 40, width, HEIGHT, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    offset = 14 + len(header)
    with open(sys.argv[1], 'wb') as out:
        out.write(b'BM' + struct.pack('<IHHI', offset + len(pixels), 0, 0, offset) + header + pixels)


if __name__ == '__main__':
    main()
