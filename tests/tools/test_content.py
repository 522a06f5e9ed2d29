"""The content build, run on small source trees."""

import array
import itertools
import math
import struct
import sys
import tempfile
import unittest
import wave
import zlib
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "content"))

from build import build

KEY = bytes(range(1, 23))
GOODS = "ID,name,icon,next\nint,key,image,ref:Market/Goods?\nid,name,icon,next good\n"


def svg(body, box="0 0 9 9"):
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{box}" stroke="#33281f">{body}</svg>'


GOOD_TREE = {
    "content/tables/Market/Goods.csv": GOODS + "1,tx_tea,tea,2\n2,tx_horse,tea,0\n",
    "content/text/market.csv": "key,CN,TW\ntx_tea,“茶叶”\ntx_horse,马,駿馬\n",
    "content/art/tea.svg": svg('<path fill="#AA0000"/><path fill="#00bb00"/>'),
    "src/kit/Theme.qml": "pragma Singleton\n",
    "src/market/Stall.qml": 'Label { key: "tx_tea"; stem: "tx_hor"; family: "tx_good_" }',
}


class ContentBuild(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "out"

    def build(self, changes=None):
        for name, text in (GOOD_TREE | (changes or {})).items():
            (self.root / name).parent.mkdir(parents=True, exist_ok=True)
            (self.root / name).write_text(text, encoding="utf-8")
        return build(self.root, self.out, KEY, self.root / "clips")

    def records(self, name):
        scrambled = zlib.decompress((self.out / name).read_bytes())
        data = bytes(byte ^ mask for byte, mask in zip(scrambled, itertools.cycle(KEY)))
        rows, columns = struct.unpack_from("<ii", data)
        cells, offset = [], 8
        while offset < len(data):
            end = offset + 2 + struct.unpack_from("<H", data, offset)[0]
            cells.append(data[offset + 2 : end].decode())
            offset = end
        return [cells[row * columns : (row + 1) * columns] for row in range(3, rows)]

    def test_writes_what_the_game_reads(self):
        self.assertEqual(self.build(), [])
        self.assertEqual(self.records("AutoCreate/Market/Goods.data")[1], ["2", "tx_horse", "tea", "0"])
        self.assertEqual(
            self.records("AutoLanguage/LanguageTextDic.data"), [["tx_tea", "“茶叶”", "「茶葉」"], ["tx_horse", "马", "駿馬"]]
        )
        self.assertEqual(self.records("AutoLanguage/LanguageImgDic.data"), [["tea", "Art/tea", "Art/tea"]])
        self.assertEqual(
            (self.out / "qml/Ledger/qmldir").read_text(),
            "module Ledger\nsingleton Theme 1.0 Theme.qml\nStall 1.0 Stall.qml\n",
        )

    def test_layers_keep_their_order_and_swap_colours_at_once(self):
        layers = "key,layers,colours\ncup,tea lid,#aa0000=#00bb00 #00bb00=#0000cc\n"
        self.assertEqual(self.build({"content/art/lid.svg": svg("<circle/>"), "content/art/a.layers.csv": layers}), [])
        self.assertRegex((self.out / "Art/cup.svg").read_text(), '<g stroke="#33281f">.*#00bb00.*#0000cc.*<circle')

    def test_a_score_is_played_once_a_row_and_a_loop_has_its_exact_length(self):
        score = "X:1\nT:$name\n%loop 2\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 107\n$notes\n"
        rows = "name,notes\nRise,z D E G\n"
        self.assertEqual(self.build({"content/sound/a.abc": score, "content/sound/a.csv": rows}), [])
        with wave.open(str(self.out / "Sound/Rise.wav")) as clip:
            self.assertEqual((clip.getsampwidth(), clip.getnframes()), (2, 2 * clip.getframerate()))
            self.assertTrue(any(clip.readframes(100)), "the last note rings on into the opening rest")

    def test_a_tick_of_a_few_hundredths_of_a_second_peaks_where_its_score_says_and_ends_in_silence(self):
        score = "X:1\nT:Tick\n%peak -22\nM:none\nL:1/16\nQ:1/4=240\nK:C\n%%MIDI program 115\nc'\n"
        self.assertEqual(self.build({"content/sound/tick.abc": score}), [])
        with wave.open(str(self.out / "Sound/Tick.wav")) as clip:
            rate, samples = clip.getframerate(), array.array("h", clip.readframes(clip.getnframes()))
        self.assertAlmostEqual(20 * math.log10(max(map(abs, samples)) / 32768), -22, delta=0.1)
        self.assertFalse(any(samples[-rate // 5 :]), "the output may cut off the last fifth of a second")
        self.assertTrue(any(samples[: -rate // 5]))

    def test_reports_every_problem_with_its_place_and_writes_nothing(self):
        problems = self.build(
            {
                "content/tables/Market/Goods.csv": GOODS + "1,tx_none,tea,\n1,tx_tea,none,7\n3000000000,tx_tea,tea,\n",
                "content/text/other.csv": "key,CN\ntx_tea,茶\ntx_comma,a,b\n",
                "content/art/clipped.svg": svg("<clipPath/>", "0 0 5 5"),
                "content/art/a.layers.csv": "key,layers\nmixed,tea clipped\nlost,none\n",
                "src/other/Stall.qml": "",
                "src/other/Stall.cpp": '\nText("tx_missing");',
            }
        )
        self.assertCountEqual(
            [problem.split(": ")[0] for problem in problems],
            [f"content/tables/Market/Goods.csv:{row}" for row in (4, 5, 5, 5, 6)]
            + ["content/text/other.csv:2", "content/text/other.csv:3", "content/art/clipped.svg"]
            + ["content/art/a.layers.csv:2", "content/art/a.layers.csv:3"]
            + ["src/other/Stall.qml", "src/other/Stall.cpp:2"],
        )
        self.assertFalse(self.out.exists())

    def test_a_later_run_touches_only_what_changed(self):
        self.build({"content/art/old.svg": svg("")})
        written = (self.out / "Art/tea.svg").stat().st_mtime_ns
        (self.root / "content/art/old.svg").unlink()
        self.assertEqual(self.build(), [])
        self.assertFalse((self.out / "Art/old.svg").exists())
        self.assertEqual((self.out / "Art/tea.svg").stat().st_mtime_ns, written)


if __name__ == "__main__":
    unittest.main()
