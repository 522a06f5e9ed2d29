"""The output folder, kept up to date with as little work as possible."""

import hashlib
import json
import os
from pathlib import Path

MANIFEST = ".manifest.json"


def fingerprint(folders, key):
    """Changes whenever the key does, or a file under the folders is added, removed or written."""
    digest = hashlib.sha256(key)
    for folder in folders:
        for parent, _, names in sorted(os.walk(folder)):
            for name in sorted(names):
                status = os.stat(os.path.join(parent, name))
                digest.update(f"{parent}/{name} {status.st_mtime_ns} {status.st_size}\n".encode())
    return digest.hexdigest()


class Output:
    """A manifest remembers what was written and from which inputs; files that it doesn't list are left alone."""

    def __init__(self, folder):
        self.folder = Path(folder)
        try:
            manifest = json.loads((self.folder / MANIFEST).read_text())
            self._inputs, self._files = manifest["inputs"], manifest["files"]
        except (OSError, ValueError, KeyError):
            self._inputs, self._files = None, []

    def is_current(self, inputs):
        return inputs == self._inputs and all((self.folder / name).exists() for name in self._files)

    def update(self, files, inputs):
        """Makes the folder hold `files` (path -> bytes). Unchanged files keep their time stamps."""
        for name in set(self._files) - set(files):
            (self.folder / name).unlink(missing_ok=True)
        for name, data in files.items():
            path = self.folder / name
            if not path.exists() or path.read_bytes() != data:
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_bytes(data)
        (self.folder / MANIFEST).write_text(json.dumps({"inputs": inputs, "files": sorted(files)}))
