"""Checks the game's content and turns it into the files that the game reads. See docs/content.md."""

import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # The build leaves nothing in the source tree.

import art
import datafile
import output
import tables
import texts
import views
from source import Source


def build(root, out, key):
    """Brings `out` up to date and returns the problems found. With any problem, nothing is written."""
    source, target = Source(root), output.Output(out)
    inputs = output.fingerprint([source.root / "content", source.root / "src", Path(__file__).parent], key)
    if target.is_current(inputs):
        return []

    words = texts.read(source)
    pictures = art.read(source)
    grids = tables.build(source, {"key": words, "image": pictures})
    files = views.build(source)
    texts.check_code(source, words)
    if source.problems:
        return source.problems

    grids["AutoLanguage/LanguageTextDic.data"] = texts.grid(words)
    grids["AutoLanguage/LanguageImgDic.data"] = art.grid(pictures)
    files |= {name: datafile.pack(grid, key) for name, grid in grids.items()}
    files |= {f"Art/{name}.svg": picture.encode() for name, picture in pictures.items()}
    target.update(files, inputs)
    return []


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", required=True, type=Path, help="the project's root")
    parser.add_argument("--out", required=True, type=Path, help="the game's read-only data folder")
    parser.add_argument("--key", required=True, type=bytes.fromhex, help="the scramble key, in hexadecimal")
    arguments = parser.parse_args()
    if len(arguments.key) != datafile.KEY_BYTES:
        parser.error(f"the key must have {datafile.KEY_BYTES} bytes")

    problems = build(arguments.source.resolve(), arguments.out.resolve(), arguments.key)
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
