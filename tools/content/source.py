"""The source tree as the content build reads it, and the problems found in it."""

import csv
from pathlib import Path


class Source:
    """Finds and reads files under the project's root, and collects every problem so that one run reports them all."""

    def __init__(self, root):
        self.root = Path(root)
        self.problems = []

    def files(self, folder, pattern):
        return sorted((self.root / folder).rglob(pattern))

    def place(self, path, line=None):
        name = path.relative_to(self.root).as_posix()
        return f"{name}:{line}" if line else name

    def refuse(self, place, message):
        self.problems.append(f"{place}: {message}")

    def claim(self, owners, name, place, what):
        """Notes in `owners` that `place` defines `name`. False, and a problem, when another place already does."""
        if name in owners:
            self.refuse(place, f'duplicate {what} "{name}", first at {owners[name]}')
            return False
        owners[name] = place
        return True

    def rows(self, path):
        """The rows of a CSV file that are not blank, each as (place, cells)."""
        try:
            with path.open(encoding="utf-8-sig", newline="") as file:
                reader = csv.reader(file, strict=True)
                return [(self.place(path, reader.line_num), cells) for cells in reader if any(cells)]
        except (csv.Error, UnicodeDecodeError) as error:
            self.refuse(self.place(path), f"not UTF-8 CSV: {error}")
            return []

    def records(self, path, header, optional=1):
        """The rows below a fixed header, each filled up to its width. The last `optional` columns may be left out."""
        rows = self.rows(path)
        if not rows or rows[0][1] not in [header[: len(header) - cut] for cut in range(optional + 1)]:
            self.refuse(self.place(path, 1), f"the header must be {','.join(header)}")
            return
        width = len(rows[0][1])
        for place, cells in rows[1:]:
            if len(cells) > width:
                self.refuse(place, f"{len(cells)} cells under {width} columns; quote a cell that holds a comma")
            else:
                yield place, cells + [""] * (len(header) - len(cells))
