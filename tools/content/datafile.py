"""The table file that the game reads: a grid of texts, scrambled with the key and deflated."""

import itertools
import struct
import zlib

KEY_BYTES = 22
MAX_CELL_BYTES = 0xFFFF
HEADER_ROWS = 3


def pack(grid, key):
    """`grid` is the three header rows followed by the records, all of one width."""
    plain = bytearray(struct.pack("<ii", len(grid), len(grid[0])))
    for cell in itertools.chain.from_iterable(grid):
        data = cell.encode()
        plain += struct.pack("<H", len(data)) + data
    return zlib.compress(bytes(byte ^ mask for byte, mask in zip(plain, itertools.cycle(key))))


def text_grid(names, records):
    """The grid of a generated table, whose columns are all plain text."""
    return [names, ["text"] * len(names), [""] * len(names), *records]
