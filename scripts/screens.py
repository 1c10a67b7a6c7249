#!/usr/bin/env python3
"""Compares two pictures of the screen (binary PPM, as grab_screen saves
them) at places given in twips of the window in front, at the program's
scale:

  screens.py differs A B SCALE [L T R B]
      exits 0 when the pictures differ, leaving out the rectangle given;
  screens.py which A B SCALE L,T,R,B ...
      prints the number (from 0) of the one rectangle that differs, or
      "none" or "several".
"""
import sys


def read(path):
    data = open(path, 'rb').read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    return int(fields[1]), bytearray(data[pos + 1:])


def pixels(scale, twips):
    return [int(int(v) / 15 * scale) for v in twips]


def rows(width, rect):
    l, t, r, b = rect
    return [slice((y * width + l) * 3, (y * width + r) * 3) for y in range(t, b)]


def main(mode, first, second, scale, *rest):
    (width, a), (_, b) = read(first), read(second)
    scale = float(scale)
    if mode == 'differs':
        if rest:
            for row in rows(width, pixels(scale, rest)):
                a[row] = b[row] = bytes(row.stop - row.start)
        return 0 if a != b else 1
    changed = [i for i, rect in enumerate(rest)
               if any(a[row] != b[row] for row in rows(width, pixels(scale, rect.split(','))))]
    print(changed[0] if len(changed) == 1 else 'several' if changed else 'none')
    return 0


if __name__ == '__main__':
    sys.exit(main(*sys.argv[1:]))
