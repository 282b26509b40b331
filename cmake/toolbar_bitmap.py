#!/usr/bin/env python3
"""toolbar_bitmap.py -- draws a toolbar's images from a text file of glyphs into the 24-bit BMP
that CToolBar::LoadToolBar reads: the glyphs side by side, in the order of the file.

usage: toolbar_bitmap.py GLYPHS.txt OUTPUT.bmp

The glyph file has one statement a line ('#' starts a comment line):
  size W H                 the size of every glyph, in pixels (16 15 for the usual toolbar)
  colour C R G B           the character C stands for that colour (0-255 each)
  glyph NAME               a glyph follows: H lines of W characters, each one a pixel
Pixels of the colour 192 192 192 are the background that the toolbar makes transparent.
Errors name the file and the line, and nothing is written.
"""
import struct
import sys


class GlyphError(Exception):
    pass


def read_glyphs(path):
    """Returns (width, height, [rows of (r, g, b) per glyph])."""
    with open(path, encoding="utf-8") as source:
        lines = source.read().splitlines()
    size, palette, glyphs = None, {}, []
    number = 0

    def fail(reason):
        raise GlyphError(f"{path}:{number}: {reason}")

    def numbers(words, count, top):
        if len(words) != count or not all(w.isdigit() for w in words):
            fail(f"expected {count} numbers")
        values = [int(w) for w in words]
        if any(v > top for v in values):
            fail(f"a number above {top}")
        return values

    index = 0
    while index < len(lines):
        line = lines[index]
        index += 1
        number = index
        words = line.split()
        if not words or words[0].startswith("#"):
            continue
        if words[0] == "size":
            size = numbers(words[1:], 2, 256)
            if 0 in size:
                fail("a glyph needs at least one pixel")
        elif words[0] == "colour":
            if len(words) != 5 or len(words[1]) != 1:
                fail("expected: colour CHARACTER R G B")
            palette[words[1]] = tuple(numbers(words[2:], 3, 255))
        elif words[0] == "glyph":
            if size is None:
                fail("a glyph before the size")
            width, height = size
            rows = lines[index:index + height]
            if len(rows) < height:
                fail(f"the glyph has fewer than {height} lines")
            pixels = []
            for row in rows:
                index += 1
                number = index
                if len(row) != width:
                    fail(f"a line of {len(row)} characters, not {width}")
                unknown = sorted(set(row) - set(palette))
                if unknown:
                    fail(f"no colour for {''.join(unknown)!r}")
                pixels.append([palette[ch] for ch in row])
            glyphs.append(pixels)
        else:
            fail(f"unknown statement {words[0]!r}")
    if not glyphs:
        raise GlyphError(f"{path}: no glyph")
    return size[0], size[1], glyphs


def bitmap(width, height, glyphs):
    """A bottom-up 24-bit BMP with the glyphs side by side."""
    total = width * len(glyphs)
    stride = (total * 3 + 3) & ~3
    rows = []
    for y in reversed(range(height)):
        row = bytearray()
        for glyph in glyphs:
            for r, g, b in glyph[y]:
                row += bytes((b, g, r))
        rows.append(bytes(row) + b"\0" * (stride - len(row)))
    pixels = b"".join(rows)
    header = struct.pack("<IiiHHIIiiII", 40, total, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    offset = 14 + len(header)
    return b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset) + header + pixels


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    try:
        data = bitmap(*read_glyphs(argv[1]))
    except (GlyphError, OSError) as error:
        print(f"toolbar_bitmap.py: {error}", file=sys.stderr)
        return 1
    with open(argv[2], "wb") as out:
        out.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
