"""Game tables and configuration: every cell is checked against its column's type."""

import re

import datafile
import rules

DECIMAL = re.compile(r"-?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?")
INTEGER_BITS = {"int": 32, "long": 64}
NO_REFERENCE = ("", "0", "-1")
ID_COLUMN = "ID"


class Table:
    def __init__(self, place, rows):
        self.place = place
        self.grid = [cells for _, cells in rows]
        self.names = self.grid[0]
        self.types_place, self.types = rows[1]
        self.records = rows[datafile.HEADER_ROWS :]
        self.ids = {}


def build(source, known):
    """Output path -> grid. `known` gives the names that the types `key`, `image` and `sound` accept."""
    tables = _read_folder(source, "content/tables")
    for table in tables.values():
        _check_cells(source, table, known, tables)
    rules.check(source, tables, known["key"])
    grids = {f"AutoCreate/{name}.data": table.grid for name, table in tables.items()}
    for name, table in _read_folder(source, "content/config", "keyName").items():
        _check_cells(source, table, known, tables)
        grids[f"AutoConfig/{name}.data"] = table.grid
    return grids


def _read_folder(source, folder, id_column=ID_COLUMN):
    tables = {}
    for path in source.files(folder, "*.csv"):
        table = _read_table(source, path, id_column)
        if table:
            tables[path.relative_to(source.root / folder).with_suffix("").as_posix()] = table
    return tables


def _read_table(source, path, id_column):
    rows = source.rows(path)
    if len(rows) < datafile.HEADER_ROWS:
        source.refuse(source.place(path), "a table opens with three rows: names, types and descriptions")
        return None
    header_place, names = rows[0]
    ragged = [(place, cells) for place, cells in rows if len(cells) != len(names)]
    for place, cells in ragged:
        source.refuse(place, f"{len(cells)} cells under {len(names)} columns")
    if ragged:
        return None

    columns = {}
    for name in names:
        source.claim(columns, name, header_place, "column")
    table = Table(source.place(path), rows)
    if id_column in names:
        for place, cells in table.records:
            source.claim(table.ids, cells[names.index(id_column)], place, id_column)
    return table


def _check_cells(source, table, known, tables):
    for column, (name, declared) in enumerate(zip(table.names, table.types)):
        kind = declared.removesuffix("?")
        accepts = _rule(kind, known, tables)
        if not accepts:
            source.refuse(table.types_place, f'{name}: unknown type or table "{declared}"')
            continue
        blanks = ()
        if declared.endswith("?"):
            blanks = NO_REFERENCE if kind.startswith("ref:") else ("",)
        for place, cells in table.records:
            cell = cells[column]
            if len(cell.encode()) > datafile.MAX_CELL_BYTES:
                source.refuse(place, f"{name}: the cell is too long")
            elif cell not in blanks and not accepts(cell):
                source.refuse(place, f'{name}: "{cell}" is no {kind}' if cell else f"{name}: the cell is empty")


def _rule(kind, known, tables):
    """The test for a cell of this type, or None when there is no such type."""
    if kind in INTEGER_BITS:
        limit = 1 << (INTEGER_BITS[kind] - 1)
        return lambda cell: re.fullmatch(r"-?[0-9]+", cell) and -limit <= int(cell) < limit
    if kind in ("float", "double"):
        return DECIMAL.fullmatch
    if kind == "bool":
        return lambda cell: cell in ("yes", "no")
    if kind == "text":
        return bool
    if kind in known:
        return lambda cell: cell in known[kind]
    if kind.startswith("ref:") and (target := tables.get(kind.removeprefix("ref:"))):
        return lambda cell: cell in target.ids
    return None
