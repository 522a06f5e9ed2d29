"""Checks the game's content and turns it into the files that the game reads. See docs/content.md."""

import argparse
import os
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # The build leaves nothing in the source tree.

import art
import datafile
import output
import sound
import tables
import texts
import typeface
import views
from source import Source


def build(root, out, key, clip_cache):
    """Brings `out` up to date and returns the problems found. With any problem, nothing is written."""
    source, target = Source(root), output.Output(out)
    fonts = typeface.files(source)
    folders = [source.root / "content", source.root / "src", Path(__file__).parent, *sorted({f.parent for f in fonts})]
    inputs = output.fingerprint(folders, key)
    if target.is_current(inputs):
        return []

    words = texts.read(source)
    pictures = art.read(source)
    tunes = sound.read(source)
    grids = tables.build(source, {"key": words, "image": pictures, "sound": tunes})
    files = views.build(source) | sound.render(source, tunes, clip_cache)
    texts.check_code(source, words)
    grids["AutoLanguage/Typeface.data"] = typeface.grid(source, fonts)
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

    out = arguments.out.resolve()
    clip_cache = Path(os.environ.get("LEDGER_CLIP_CACHE") or out.parent / "clip-cache")
    problems = build(arguments.source.resolve(), out, arguments.key, clip_cache.resolve())
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
