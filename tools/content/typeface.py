"""The characters that the game's typeface draws, read from the character maps of its files."""

import struct
import subprocess
from pathlib import Path

import datafile

# The family that the window sets for every text.
FAMILY = "LXGW WenKai"

# Character maps by (platform, encoding): those of all Unicode first, then those of its first plane.
FULL_MAPS = [(3, 10), (0, 6), (0, 4)]
PLANE_MAPS = [(3, 1), (0, 3), (0, 2), (0, 1), (0, 0)]


def files(source):
    """The files of the family, in every weight that is installed."""
    listed = subprocess.run(["fc-list", f":family={FAMILY}", "-f", "%{file}\n"], stdout=subprocess.PIPE,
                            encoding="utf-8", check=False).stdout
    paths = sorted({Path(line) for line in listed.splitlines() if line})
    if not paths:
        source.refuse("typeface", f'the typeface "{FAMILY}" is not installed')
    return paths


def grid(source, paths):
    """The ranges of code points that every weight draws, a row for each, as first and last."""
    drawn = None
    for path in paths:
        try:
            points = _code_points(path.read_bytes())
        except (OSError, struct.error, ValueError) as error:
            source.refuse(str(path), f"cannot read its character map: {error}")
            continue
        drawn = points if drawn is None else drawn & points
    ranges = []
    for point in sorted(drawn or ()):
        if ranges and ranges[-1][1] == point - 1:
            ranges[-1][1] = point
        else:
            ranges.append([point, point])
    return datafile.text_grid(["first", "last"], [[str(first), str(last)] for first, last in ranges])


def _code_points(font):
    """Every code point that the font's character map gives a glyph other than the missing one."""
    tables = struct.unpack_from(">H", font, 4)[0]
    records = (struct.unpack_from(">4sIII", font, 12 + 16 * i) for i in range(tables))
    cmap = next((offset for tag, _, offset, _ in records if tag == b"cmap"), None)
    if cmap is None:
        raise ValueError("no character map")
    count = struct.unpack_from(">H", font, cmap + 2)[0]
    maps = {}
    for i in range(count):
        platform, encoding, offset = struct.unpack_from(">HHI", font, cmap + 4 + 8 * i)
        maps[(platform, encoding)] = cmap + offset
    for key in FULL_MAPS + PLANE_MAPS:
        if key in maps:
            kind = struct.unpack_from(">H", font, maps[key])[0]
            if kind == 12:
                return _groups(font, maps[key])
            if kind == 4:
                return _segments(font, maps[key])
    raise ValueError("no Unicode map of format 4 or 12")


def _groups(font, at):
    groups = struct.unpack_from(">I", font, at + 12)[0]
    points = set()
    for i in range(groups):
        first, last, glyph = struct.unpack_from(">III", font, at + 16 + 12 * i)
        points.update(range(first + (glyph == 0), last + 1))
    return points


def _segments(font, at):
    segments = struct.unpack_from(">H", font, at + 6)[0] // 2
    ends, starts, deltas, offsets = (at + 14, at + 16 + 2 * segments, at + 16 + 4 * segments, at + 16 + 6 * segments)
    points = set()
    for i in range(segments):
        last, first = struct.unpack_from(">H", font, ends + 2 * i)[0], struct.unpack_from(">H", font, starts + 2 * i)[0]
        delta, offset = struct.unpack_from(">h", font, deltas + 2 * i)[0], struct.unpack_from(">H", font, offsets + 2 * i)[0]
        for point in range(first, last + 1):
            if point == 0xFFFF:
                continue
            if offset == 0:
                glyph = (point + delta) & 0xFFFF
            else:
                index = struct.unpack_from(">H", font, offsets + 2 * i + offset + 2 * (point - first))[0]
                glyph = (index + delta) & 0xFFFF if index else 0
            if glyph:
                points.add(point)
    return points
