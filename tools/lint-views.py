#!/usr/bin/env python3
"""Runs qmllint over the views of a build: tools/lint-views.py build/dev"""

import json
import pathlib
import subprocess
import sys
import tempfile

QT = pathlib.Path("/usr/lib/qt6")
WINDOW = pathlib.Path(__file__).resolve().parent.parent / "src/platform/window"
# The classes that GameWindow registers by hand, and their names in QML.
QML_NAMES = {"Art": "Art", "Bridge": "Stage", "Part": "Part", "PartList": "anonymous"}


def describe_engine(module):
    """Writes the type description of Ledger.Engine, from what moc reads in its headers."""
    headers = []
    for name in ("Art", "Bridge", "Part"):
        subprocess.run([QT / "libexec/moc", "--output-json", WINDOW / f"{name}.h", "-o", module / name], check=True)
        headers.append(json.loads((module / f"{name}.json").read_text()))
        for meta in headers[-1]["classes"]:
            meta["classInfos"] = [{"name": "QML.Element", "value": QML_NAMES[meta["className"]]}]
            if meta["className"] == "Bridge":
                meta["classInfos"].append({"name": "QML.Singleton", "value": "true"})
    (module / "meta.json").write_text(json.dumps(headers))
    bases = [next(pathlib.Path("/usr/lib").glob(f"*/metatypes/qt6{name}_*.json")) for name in ("core", "qml", "quick")]
    subprocess.run(
        [QT / "libexec/qmltyperegistrar", "--import-name=Ledger.Engine", "--major-version=1", "-o", module / "unused"]
        + ["--foreign-types", ",".join(map(str, bases)), "--generate-qmltypes", module / "engine.qmltypes"]
        + [module / "meta.json"],
        check=True,
    )
    (module / "qmldir").write_text("module Ledger.Engine\ntypeinfo engine.qmltypes\ndepends QtQuick\n")


def main(build):
    views = sorted(pathlib.Path(build, "share/ledger-of-years/qml/Ledger").glob("*.qml"))
    with tempfile.TemporaryDirectory() as imports:
        module = pathlib.Path(imports, "Ledger/Engine")
        module.mkdir(parents=True)
        describe_engine(module)
        return subprocess.run([QT / "bin/qmllint", "-I", imports, *views]).returncode


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
