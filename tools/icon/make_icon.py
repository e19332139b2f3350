#!/usr/bin/env python3
"""Draws the program icon: a few columns of green glyphs falling on black, each
with a bright head and a fading tail, at 16, 32, 48 and 256 pixels, and writes
them as one .ico file (the three small sizes as 32-bit bitmaps, 256 as PNG).

Deterministic: the same script always writes the same bytes.
    tools/icon/make_icon.py src/resources/glyphrain.ico [preview.png]
"""
import struct
import sys
import zlib

# Glyph shapes, 5 x 7 dots; made up for the icon, readable at small sizes.
GLYPHS = [
    ["#...#", ".#.#.", "..#..", ".#.#.", "#...#", "....#", "....#"],
    ["..#..", "#####", "..#..", "..#..", ".#.#.", "#...#", "....."],
    ["#####", "#...#", "#####", "..#..", "..#..", "#####", "....."],
    ["#.#..", "#.#..", "#.###", "#....", "####.", "...#.", "...#."],
    ["#...#", "#...#", "#####", "..#..", "#####", "#...#", "#...#"],
    ["###..", "..#..", "..###", "....#", "..###", "..#..", "###.."],
    ["#####", "....#", "#####", "#....", "#####", "..#..", "..#.."],
    ["#..#.", "#..#.", "####.", "...#.", "...##", "...#.", "....."],
]

HEAD = (200, 255, 217)  # the bright head of a column
BODY = (100, 225, 117)  # the tail, fading towards the top
BACKGROUND = (0, 0, 0)

# Per icon size: for each column the height of its head (0 top, 1 bottom) and
# its tail length in glyphs (None: an empty column); fixed so every size shows
# the same kind of picture, heads at different heights, some columns dark.
LAYOUTS = {
    16: [(1.0, 1), (0.0, 1)],
    32: [(0.6, 2), (1.0, 3), None, (0.3, 1)],
    48: [(0.7, 3), None, (1.0, 4), (0.3, 1)],
    256: [(0.5, 3), (1.0, 6), None, (0.3, 2), (0.8, 4), None, (0.65, 3), (0.15, 1)],
}
SUPERSAMPLE = 4


def lerp(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def render(size):
    """RGBA rows, top row first."""
    streams = LAYOUTS[size]
    cell_w = size / len(streams)
    dot = max(1, round(cell_w * 0.7 / 5))  # whole pixels, so small sizes stay crisp
    cell_h = 8 * dot  # seven dots of glyph and one of gap
    rows = (size + dot) // cell_h  # the last row needs no gap below it
    top = (size - (rows * cell_h - dot)) // 2
    big = size * SUPERSAMPLE
    canvas = [[BACKGROUND] * big for _ in range(big)]
    seed = 12345
    for c, stream in enumerate(streams):
        if stream is None:
            continue
        head_height, tail = stream
        head_row = round(head_height * (rows - 1))
        x0 = round(c * cell_w + (cell_w - 5 * dot) / 2)
        for k in range(tail + 1):
            row = head_row - k
            seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
            if row < 0:
                continue
            glyph = GLYPHS[(seed >> 16) % len(GLYPHS)]
            colour = HEAD if k == 0 else lerp(BODY, BACKGROUND, (k - 1) / (tail + 0.5))
            y0 = top + row * cell_h
            for gy, line in enumerate(glyph):
                for gx, mark in enumerate(line):
                    if mark != "#":
                        continue
                    for py in range((y0 + gy * dot) * SUPERSAMPLE, (y0 + (gy + 1) * dot) * SUPERSAMPLE):
                        for px in range((x0 + gx * dot) * SUPERSAMPLE, (x0 + (gx + 1) * dot) * SUPERSAMPLE):
                            canvas[py][px] = colour
    # Box-filter down to the icon size; rounded corners through alpha.
    radius = size / 8
    out = []
    for y in range(size):
        line = []
        for x in range(size):
            acc = [0, 0, 0]
            for sy in range(SUPERSAMPLE):
                for sx in range(SUPERSAMPLE):
                    p = canvas[y * SUPERSAMPLE + sy][x * SUPERSAMPLE + sx]
                    for i in range(3):
                        acc[i] += p[i]
            n = SUPERSAMPLE * SUPERSAMPLE
            cx = min(max(x + 0.5, radius), size - radius)
            cy = min(max(y + 0.5, radius), size - radius)
            distance = ((x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2) ** 0.5
            alpha = round(255 * min(1.0, max(0.0, radius - distance + 0.5)))
            line.append((round(acc[0] / n), round(acc[1] / n), round(acc[2] / n), alpha))
        out.append(line)
    return out


def png(rows):
    """An 8-bit RGBA PNG of the given rows (top first)."""
    width, height = len(rows[0]), len(rows)
    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def dib(pixels):
    """A 32-bit icon bitmap: header with doubled height, BGRA rows bottom-up, AND mask."""
    size = len(pixels)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = b"".join(bytes((p[2], p[1], p[0], p[3])) for row in reversed(pixels) for p in row)
    mask_stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(pixels):
        bits = bytearray(mask_stride)
        for x, p in enumerate(row):
            if p[3] == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + colour + bytes(mask)


def main():
    images = []
    for size in sorted(LAYOUTS):
        pixels = render(size)
        images.append((size, png(pixels) if size == 256 else dib(pixels), pixels))
    offset = 6 + 16 * len(images)
    directory = struct.pack("<HHH", 0, 1, len(images))
    for size, data, _ in images:
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(sys.argv[1], "wb") as f:
        f.write(directory + b"".join(data for _, data, _ in images))
    if len(sys.argv) > 2:  # a preview of all sizes side by side, for looking at
        with open(sys.argv[2], "wb") as f:
            f.write(png_strip([pixels for _, _, pixels in images]))


def png_strip(all_pixels):
    """All sizes side by side on one transparent strip, each enlarged to about 256."""
    gap = [(0, 0, 0, 0)] * 8
    rows = []
    for y in range(256):
        row = []
        for pixels in all_pixels:
            scale = 256 // len(pixels)
            if y < len(pixels) * scale:
                row += [p for p in pixels[y // scale] for _ in range(scale)]
            else:
                row += [(0, 0, 0, 0)] * (len(pixels) * scale)
            row += gap
        rows.append(row)
    return png(rows)


if __name__ == "__main__":
    main()
