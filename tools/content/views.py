"""The views: every QML file of the source tree, gathered into one module so that each sees all the others."""

import re

MODULE = "Ledger"
SINGLETON = re.compile(rb"^pragma Singleton\b", re.MULTILINE)


def build(source):
    """Output path -> bytes."""
    files, owners = {}, {}
    listing = [f"module {MODULE}"]
    for path in source.files("src", "*.qml"):
        if source.claim(owners, path.name, source.place(path), "view"):
            code = path.read_bytes()
            files[f"qml/{MODULE}/{path.name}"] = code
            listing.append(f"{'singleton ' if SINGLETON.search(code) else ''}{path.stem} 1.0 {path.name}")
    files[f"qml/{MODULE}/qmldir"] = "".join(line + "\n" for line in listing).encode()
    return files
