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


def table(names, *records):
    """A table whose ID is a number and whose other cells are plain text."""
    columns = names.split(",")
    types = ",".join("int" if name == "ID" else "text?" for name in columns)
    return "".join(line + "\n" for line in [names, types, ",".join(columns), *records])


# Texts that the game names after rows of the tables below.
NAMED_TEXTS = "tx_code_signIn7RewardWord_GetFere_1,得\ntx_talent_tree_1,树\n"
SPOUSE = "ID,isBuy," + ",".join(f"listCharacterNum_{slot}" for slot in range(8))
# The least that the rules across tables accept: each case below breaks one thing.
RULES_TREE = {
    "content/tables/Qualify/QualifyingSmallLevel.csv": table("ID,enumName_bigLv,enumName_smallLv", "1,Qingtong,Level1"),
    "content/tables/Qualify/QualifyingBigLevel.csv": table("ID,enumName", "1,Qingtong"),
    "content/tables/Qualify/QualifyingRivalCharacter.csv": table("ID", "1"),
    "content/tables/Qualify/QualifyingRewardData.csv": table("ID", "1", "1025", "1026", "1027", "1028"),
    "content/tables/Challenge/ChallengeData.csv": table("ID,type,condition", "1,reputation,>="),
    "content/tables/Drama/DramaSeasonData_S4_Events.csv": table("ID,tag_root", "1003,no", "1005,yes", "1007,no"),
    "content/tables/Drama/DramaSeasonData.csv": table(
        "ID,seasonEnumName,arrDays", "1,S1,D1;D5", "2,S2,D2;D6", "3,S3,D3;D7", "4,S4,D4"
    ),
    "content/tables/Child/CharacterData.csv": table("ID,characterID", "1,7", "2,8"),
    "content/tables/Fere/FerePersonData.csv": table(SPOUSE, "0,no" + ",0" * 8, "1,yes" + ",7" * 4 + ",8" * 4),
    "content/tables/Store/StoreData.csv": table("ID,storeType,fereID", "1,Fere,1", "2,Diamond,0"),
    "content/tables/Hook/HookReward.csv": table(
        "ID,rewardType,goodId,fereId,industryId,houseId,funcId", "1,goods,5,0,0,0,0", "2,func,0,0,0,0,1"
    ),
    "content/tables/SignInReward/SignInReward_7_Data.csv": table(
        "ID,reward_typeName,value", "1,Fere,1", "2,Heirloom,3", "3,Diamond,60"
    ),
    "content/tables/Heirloom/HeirloomData.csv": table("ID", "3"),
    "content/tables/Child/GrowUpData.csv": table("ID", "1", "2", "3", "4"),
    "content/tables/Child/JobData.csv": table(
        "ID,jobType,levelSection", "1,Scholar,0", "2,Farmer,1", "3,Artisan,0", "4,Merchant,0.5", "5,Farmer,9"
    ),
    "content/tables/Poetry/PoetryData.csv": table("ID,type,grade", "1001,5,1", "1002,5,1", "1003,5,1", "1004,5,1"),
    "content/tables/Poetry/PoetryValue.csv": table("ID", "1001", "1002"),
    "content/tables/DailyEvent/DailyEventData.csv": table(
        "ID,relateEventID_Yes,relateEventWeight_Yes", "1001,1002;1001,5;-1", "1002,,"
    ),
    "src/kit/Enums.h": (
        "enum class Qualifying_BigLevel { None, Qingtong, Baiyin };\n"
        "enum class Qualifying_SmallLevel { None, Level1 };  // a comment, {not a member}\n"
        "enum class SignInReward_Type {\n    None,\n    Diamond,\n    Fere,\n    Heirloom\n};\n"
        "enum class Drama_Season { None, S1, S2, S3, S4 };\n"
        "enum class Time_Day : int { None, D1, D2, D3, D4, D5, D6, D7 };\n"
    ),
    "content/text/rules.csv": "key,CN,TW\nprovinceNames,甲，乙，丙\ntx_poetry_numerals,一，二\n" + NAMED_TEXTS,
}

RULE_CASES = [
    # (what is wrong, the files that make it so, where it is refused)
    ("a level without rivals", {"Qualify/QualifyingRivalCharacter": table("ID")}, ["Qualify/QualifyingSmallLevel:4"]),
    (
        "a level without its level in the next season",
        {"Qualify/QualifyingRewardData": table("ID", "1025", "1026", "1027", "1028")},
        ["Qualify/QualifyingSmallLevel:4"],
    ),
    (
        "a level of no big level",
        {"Qualify/QualifyingBigLevel": table("ID,enumName", "1,Baiyin")},
        ["Qualify/QualifyingSmallLevel:4"],
    ),
    ("an empty duel", {"Challenge/ChallengeData": table("ID,type,condition")}, ["Challenge/ChallengeData"]),
    (
        "a duel round of no figure and no comparison",
        {"Challenge/ChallengeData": table("ID,type,condition", "1,fame,≥")},
        ["Challenge/ChallengeData:4", "Challenge/ChallengeData:4"],
    ),
    (
        "a word of no member, and a column read by an enumeration that the code lacks",
        {
            "SignInReward/SignInReward_7_Data": table("ID,reward_typeName,value", "1,Fere,1", "2,Gold,5"),
            "Army/ArmyTypeData": table("ID,typeName", "1,Type1"),
        },
        ["SignInReward/SignInReward_7_Data:5", "Army/ArmyTypeData"],
    ),
    (
        "a chain of price events with no start",
        {"Drama/DramaSeasonData_S4_Events": table("ID,tag_root", "1003,no", "1005,no", "1007,no")},
        ["Drama/DramaSeasonData_S4_Events"],
    ),
    (
        "a weekday with no scenario, and scenarios with no row",
        {"Drama/DramaSeasonData": table("ID,seasonEnumName,arrDays", "1,S1,D1;D2;D3;D4;D5;D6", "2,S2,D6")},
        ["Drama/DramaSeasonData", "Drama/DramaSeasonData"],
    ),
    (
        "a repeated trait",
        {"Child/CharacterData": table("ID,characterID", "1,7", "2,8", "3,7")},
        ["Child/CharacterData:6"],
    ),
    (
        "a spouse's trait that no row has",
        {"Fere/FerePersonData": table(SPOUSE, "1,yes" + ",7" * 7 + ",9")},
        ["Fere/FerePersonData:4"],
    ),
    ("three grow-up options", {"Child/GrowUpData": table("ID", "1", "2", "3")}, ["Child/GrowUpData"]),
    (
        "no farmer's job for a child of little skill",
        {"Child/JobData": table("ID,jobType,levelSection", "1,Scholar,0", "2,Farmer,2", "3,Artisan,0", "4,Merchant,0")},
        ["Child/JobData"],
    ),
    (
        "a grade and kind with fewer poems than a question has options",
        {"Poetry/PoetryData": table("ID,type,grade", "1001,5,1", "1002,5,1", "1003,5,1", "1004,7,1")},
        ["Poetry/PoetryData:4", "Poetry/PoetryData:7"],
    ),
    (
        "a prize out of its place, and a grade with no poem row",
        {
            "Poetry/PoetryValue": table("ID", "1001", "1003"),
            "Poetry/PoetryData": table("ID,type,grade", "1001,5,1", "1003,5,1", "1004,5,1", "1005,5,1"),
        },
        ["Poetry/PoetryValue:5", "Poetry/PoetryValue:5"],
    ),
    (
        "an answer that weighs an event that no row has, with too few weights",
        {"DailyEvent/DailyEventData": table("ID,relateEventID_Yes,relateEventWeight_Yes", "1001,1003;1001,5")},
        ["DailyEvent/DailyEventData:4", "DailyEvent/DailyEventData:4"],
    ),
    (
        "an event in no section, and chances of a section that no event has",
        {
            "DailyEvent/DailyEventData": table("ID", "1001", "2000"),
            "DailyEvent/DailyEventTriggerData": table("ID", "1001", "2002"),
        },
        ["DailyEvent/DailyEventData:5", "DailyEvent/DailyEventTriggerData:5"],
    ),
    (
        "a mood event of no kind",
        {"MoodEvent/MoodTriggerData": table("ID,specialEventID", "1,0", "2,3001")},
        ["MoodEvent/MoodTriggerData:5"],
    ),
    (
        "a reputation remark with no text, below the one before it",
        {
            "Remark/Remark_Condition_data": table("ID,scope", "1,5", "3001,-10", "3002,20", "3003,10"),
            "Remark/Remark_Content_data": table("ID,reputarion", "1,1", "2,2"),
        },
        ["Remark/Remark_Condition_data:7", "Remark/Remark_Condition_data:7"],
    ),
    (
        "a heirloom short of a star's parameter, one of no grade, and a box grade that none can be drawn of",
        {
            "Heirloom/HeirloomData": table(
                "ID,qualityName,weight,starLimit,skillParamsCount,skillParams,tag_factUse,tag_quailfyReward",
                "1,N,1,1,1,0_0_double_1;0_1_double_2,yes,no",
                "2,SR,1,1,1,0_0_double_1,yes,no",
                "3,X,1,0,0,,yes,no",
                "4,SSR,-1,0,0,,no,no",
            ),
            "Heirloom/HeirloomBoxTriggerData": table("ID,qualityName", "1,N", "2,SSR"),
        },
        ["Heirloom/HeirloomData:5", "Heirloom/HeirloomData:6", "Heirloom/HeirloomBoxTriggerData:5"],
    ),
    (
        "a spouse's skill short of its top level",
        {
            "Fere/FerePersonData": table(
                SPOUSE + ",skillParamsCount,skillParamsLevel",
                "0,no" + ",0" * 8 + ",0,",
                "1,yes" + ",7" * 8 + ",1,1_1_int_5;1_2_int_6;1_3_int_7",
            )
        },
        ["Fere/FerePersonData:5"],
    ),
    (
        "a talent of eleven levels",
        {"Talent/TalentData": table("ID,markID,treeID,maxLv", "1,1,1,10", "2,2,1,11")},
        ["Talent/TalentData:5"],
    ),
    (
        "a talent tree without its name, and an honour without its pop-up's texts",
        {
            "Talent/TalentData": table("ID,markID,treeID,maxLv", "1,1,2,3"),
            "Achievement/AchievementData": table("ID,markID", "1,1"),
        },
        ["Talent/TalentData:4", "Achievement/AchievementData:4", "Achievement/AchievementData:4"]
        + ["Achievement/AchievementData"] * 2,
    ),
    ("too few upgrade steps", {"Industry/UpCount": table("ID", "1")}, ["Industry/UpCount"]),
    (
        "a port reward that unlocks nothing, and one of no kind",
        {
            "Hook/HookReward": table(
                "ID,rewardType,goodId,fereId,industryId,houseId,funcId", "1,goods,0,5,0,0,0", "2,ship,5,0,0,0,0"
            )
        },
        ["Hook/HookReward:4", "Hook/HookReward:5"],
    ),
    (
        "a sign-in day of a spouse (and so of its words) or a heirloom that has no row",
        {
            "SignInReward/SignInReward_7_Data": table(
                "ID,reward_typeName,value", "1,Fere,2", "2,Heirloom,4", "3,Diamond,4"
            )
        },
        ["SignInReward/SignInReward_7_Data:4"] * 2 + ["SignInReward/SignInReward_7_Data:5"],
    ),
    (
        "a spouse's card of no spouse, so the spouse for sale has none",
        {"Store/StoreData": table("ID,storeType,fereID", "1,Fere,0")},
        ["Store/StoreData:4", "Fere/FerePersonData:5"],
    ),
    (
        "an honour table without the honours that rules name",
        {"Achievement/AchievementData": table("ID,markID", "1,1001")},
        ["Achievement/AchievementData"] * 2 + ["Achievement/AchievementData:4"] * 2,
    ),
    (
        "too few provinces in the Traditional text, and too few numerals",
        {"text": "key,CN,TW\nprovinceNames,甲，乙，丙,甲，乙\ntx_poetry_numerals,一\n" + NAMED_TEXTS},
        ["text:2", "text:3"],
    ),
]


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

    def test_refuses_what_one_table_needs_of_another(self):
        def path(name):
            file, _, line = name.partition(":")
            return ("content/text/rules.csv" if file == "text" else f"content/tables/{file}.csv") + _ + line

        self.assertEqual(self.build(RULES_TREE), [])
        base = self.root
        for number, (case, changes, places) in enumerate(RULE_CASES):
            with self.subTest(case):
                self.root = base / str(number)
                problems = self.build(RULES_TREE | {path(name): text for name, text in changes.items()})
                self.assertCountEqual([problem.split(": ")[0] for problem in problems], map(path, places), problems)

    def test_a_later_run_touches_only_what_changed(self):
        self.build({"content/art/old.svg": svg("")})
        written = (self.out / "Art/tea.svg").stat().st_mtime_ns
        (self.root / "content/art/old.svg").unlink()
        self.assertEqual(self.build(), [])
        self.assertFalse((self.out / "Art/old.svg").exists())
        self.assertEqual((self.out / "Art/tea.svg").stat().st_mtime_ns, written)


if __name__ == "__main__":
    unittest.main()
