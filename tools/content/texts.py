"""The language table: texts are written in Simplified Chinese, and the Traditional column is derived."""

import bisect
import re
import subprocess

import datafile

KEY_LITERAL = re.compile(r'"(tx_\w+)"')
CODE_FILES = ("*.h", "*.cpp", "*.qml")


class Texts(dict):
    """Key -> (Simplified text, Traditional override or ""); `places` gives where each key is written."""

    def __init__(self):
        super().__init__()
        self.places = {}


def read(source):
    texts = Texts()
    owners = texts.places
    for path in source.files("content/text", "*.csv"):
        for place, (key, *cells) in source.records(path, ["key", "CN", "TW"]):
            if not key or "//" in key:
                source.refuse(place, f'"{key}" cannot be a text key')
            elif any(len(cell.encode()) > datafile.MAX_CELL_BYTES for cell in cells):
                source.refuse(place, "the text is too long")
            elif source.claim(owners, key, place, "text key"):
                texts[key] = tuple(r"\n".join(cell.splitlines()) for cell in cells)
    return texts


def grid(texts):
    derived = _to_traditional([simplified for simplified, _ in texts.values()])
    records = [[key, cn, override or tw] for (key, (cn, override)), tw in zip(texts.items(), derived)]
    return datafile.text_grid(["keyName", "CN_content", "TW_content"], records)


def check_code(source, texts):
    """Refuses a "tx_..." literal that is neither a key nor the start of one, to which code adds the rest."""
    keys = sorted(texts)
    for pattern in CODE_FILES:
        for path in source.files("src", pattern):
            code = path.read_text(encoding="utf-8")
            for match in KEY_LITERAL.finditer(code):
                literal = match[1]
                index = bisect.bisect_left(keys, literal)
                if not literal.endswith("_") and not (index < len(keys) and keys[index].startswith(literal)):
                    line = code.count("\n", 0, match.start()) + 1
                    source.refuse(source.place(path, line), f'no text has the key "{literal}"')


# Traditional texts quote with corner brackets, as the ones written by hand do; the conversion keeps curly quotes.
QUOTES = str.maketrans("“”‘’", "「」『』")


def _to_traditional(lines):
    batch = "".join(line + "\n" for line in lines)
    result = subprocess.run(["opencc", "-c", "s2twp"], input=batch, stdout=subprocess.PIPE, encoding="utf-8", check=True)
    return result.stdout.translate(QUOTES).split("\n")
