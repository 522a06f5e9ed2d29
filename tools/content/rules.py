"""What the game expects of its tables beyond the type of each cell: the rows that one table or the code names in
another, and the least that a draw or a lookup must find. Each of these would otherwise reach a player as a missing
row, a failed lookup or an empty draw."""

import itertools
import re

NUMBER = re.compile(r"-?(\d+\.?\d*|\.\d+)([eE][-+]?\d{1,2})?")

# Rows that the code names by id. Each entry: table, column, ids, what names them.
NAMED_ROWS = [
    ("Achievement/AchievementData", "markID", range(1001, 1051), "the honours and daily missions that rules name"),
    ("Achievement/AchievementData", "markID", range(2001, 2051), "the five levels of each lifetime line"),
    ("Industry/IndustryData", "ID", range(1001, 1013), "the businesses of the daily missions"),
    ("Goods/GoodsData", "ID", range(1001, 1013), "the goods of the daily missions"),
    ("Qualify/QualifyingRewardData", "ID", range(1025, 1029), "the new-season levels of the bands of kings"),
    ("Qualify/QualifyingRankingData", "rankNum", range(1, 10), "the eight places of a race and a life ended early"),
    ("Army/ArmyConfigurationData", "ID", [1001], "the army's settings"),
    ("BBC/SalinaConfigData", "ID", [1], "the salt fields' settings"),
    ("Bank/BankData", "ID", [1001], "the main bank"),
    ("Banquet/BanquetData", "ID", [4002], "the banquet whose award raises prices"),
    ("House/HouseData", "ID", [1010], "the house of the task-board scenario"),
    ("Goods/GoodsData", "ID", [1009], "the charcoal of the price-event scenario"),
    ("Drama/DramaSeasonData_S4_Events", "ID", [1003, 1005, 1007], "the storms of the price-event scenario"),
    ("Drama/DramaSeasonData", "seasonEnumName", ["S1", "S2", "S3", "S4"], "the four scenarios"),
    ("Drama/DramaSeasonData_S1", "taskEnumName", [f"task{task}" for task in range(1001, 1011)], "the ten tasks"),
    ("GameOver/ChildEvaluate", "ID",
     [1000, 1001, 1100, 1101, 1200, 1201, 2009, 2109, 2219, 2229, 3009, 3102, 3103, 3212, 3213, 3229,
      4009, 4102, 4103, 4219, 4222, 4223], "the remarks on the children, by their number, money and spouses"),
]

# Columns whose values stand once in their table, since the game keeps the rows by them.
UNIQUE_COLUMNS = [
    ("Achievement/AchievementData", "markID"),
    ("Child/CharacterData", "characterID"),
    ("Talent/TalentData", "markID"),
    ("Qualify/QualifyingRankingData", "rankNum"),
    ("Drama/DramaSeasonData", "seasonEnumName"),
    ("Drama/DramaSeasonData_S1", "taskEnumName"),
]

# Tables that the game reads by position, and the fewest rows that it reads.
LEAST_ROWS = [
    ("Challenge/ChallengeData", 1, "the duel's rounds"),
    ("Entertain/EntertainBase", 1, "the pastimes' settings"),
    ("Army/ArmyResultFightAssetLvData", 1, "the least assets of a fight"),
    ("Army/EnemyAssetData", 1, "the richest rival area"),
    ("House/HouseData", 1, "the house where a life starts"),
    ("Industry/UpCount", 10, "the upgrades to the ten priced levels"),
    ("BBC/SalinaExploitState", 5, "the five ways of working a salt field"),
    ("Hook/HookPortLevel", 1, "the port's levels"),
    ("Hook/HookCountLevel", 1, "the ships' count levels"),
    ("Hook/HookLoadLevel", 1, "the ships' load levels"),
    ("Hook/HookSpeedLevel", 1, "the ships' speed levels"),
]

# Columns that name a member of one of the code's enumerations; a word that is none reads as None, and the row then
# does nothing or matches nothing. Each entry: table, column, enumeration, and whether the cell lists members by ";".
ENUM_COLUMNS = [
    ("Qualify/QualifyingSmallLevel", "enumName_bigLv", "Qualifying_BigLevel", False),
    ("Qualify/QualifyingSmallLevel", "enumName_smallLv", "Qualifying_SmallLevel", False),
    ("Qualify/QualifyingBigLevel", "enumName", "Qualifying_BigLevel", False),
    ("Qualify/QualifyingSettlementReward", "rankEnumName", "QualifyingSettlementRankType", False),
    ("Qualify/QualifyingSettlementReward", "qualifyLvEnumName", "Qualifying_BigLevel", False),
    ("SignInReward/SignInReward_7_Data", "reward_typeName", "SignInReward_Type", False),
    ("Drama/DramaSeasonData", "seasonEnumName", "Drama_Season", False),
    ("Drama/DramaSeasonData", "arrDays", "Time_Day", True),
    ("Drama/DramaSeasonData_S1", "taskEnumName", "DramaSeason_S1_Task", False),
    ("Army/GeneralData", "qualityName", "ArmyGeneralQuality", False),
    ("Army/ArmyQualityLuckyValueData", "qualityName", "ArmyGeneralQuality", False),
    ("Army/ArmyTypeData", "typeName", "ArmyType", False),
]
ENUM = re.compile(r"\benum\s+class\s+(\w+)\s*(?::\s*[\w:]+\s*)?\{([^}]*)\}")
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.DOTALL)

# The figures of a life that a duel can compare, and the comparisons.
DUEL_FIGURES = ("reputation", "industrySeal", "shopSeal", "salinaSeal", "bankSeal", "familyCount", "entertainCount",
                "totalMoney", "packCount", "betMoney")
DUEL_RELATIONS = set("<>=")

# Lists in one text, and the fewest entries that their draws need.
TEXT_LISTS = {
    "provinceNames": 3,  # the rivals come from the last three
    "netLastName": 1,
    "netFirstName": 1,
    "tx_ui_bankrollName": 1,
    "lastName": 1,
    "firstName_male": 1,
    "firstName_female": 1,
    "name_01": 1,
    "name_02": 1,
}

POETRY_OPTIONS = 4  # one right answer and three wrong ones of the same kind
POETRY_FIRST_ROW = 1001  # grade k is row 1001 + k of the prize table and, for its poems, of the poem table
CALLINGS = ("Scholar", "Farmer", "Artisan", "Merchant")
WEEKDAYS = [f"D{day}" for day in range(1, 8)]
GROW_UP_OPTIONS = 4
SPOUSE_TRAITS = 8
PORT_REWARD_COLUMNS = {"goods": "goodId", "fere": "fereId", "industry": "industryId", "house": "houseId",
                       "func": "funcId"}
DAILY_EVENT_SECTIONS = range(1, 6)  # an event's thousands; x000 belongs to none
MOOD_EVENTS = ("0", "1001", "2001")  # none, a breakdown, a loss
HEIRLOOM_GRADES = ("N", "R", "SR", "SSR")
SPOUSE_SKILL_LEVELS = range(1, 5)
TALENT_LEVELS = 10  # the costs and effects of a talent are lists of ten
REPUTATION_REMARKS = 3000  # the condition rows from this id on judge the reputation, in rising order
DAILY_EVENT_BLOCKS = ["event", "Yes", "YesOne", "YesTwo", "No", "NoOne", "NoTwo"]


def check(source, tables, texts):
    """`tables` maps a table's name to its Table; `texts` maps a text key to its (Simplified, Traditional) pair.
    A rule whose tables are not there is skipped: a missing table fails on its own."""
    for rule, needed in RULES:
        if all(name in tables for name in needed):
            rule(source, texts, *(Rows(tables[name]) for name in needed))
    for table, column, ids, why in NAMED_ROWS:
        if table in tables:
            have = set(Rows(tables[table]).column(column))
            missing = [str(value) for value in ids if str(value) not in have]
            if missing:
                source.refuse(tables[table].place, f"{column} lacks {', '.join(missing)}: {why}")
    for table, column in UNIQUE_COLUMNS:
        if table in tables:
            owners = {}
            for place, row in Rows(tables[table]):
                source.claim(owners, row[column], place, column)
    for table, least, why in LEAST_ROWS:
        if table in tables and len(tables[table].records) < least:
            rows = len(tables[table].records)
            source.refuse(tables[table].place, f"the game reads {least} rows or more for {why}, and there are {rows}")
    for key, least in TEXT_LISTS.items():
        if key in texts:
            _check_list(source, texts, key, least)
    _check_enum_columns(source, tables)


def _check_enum_columns(source, tables):
    columns = [entry for entry in ENUM_COLUMNS if entry[0] in tables]
    if not columns:
        return
    enums = {}
    for path in source.files("src", "*.h"):
        code = COMMENT.sub("", path.read_text(encoding="utf-8"))
        for name, members in ENUM.findall(code):
            enums[name] = {member.split("=")[0].strip() for member in members.split(",")} - {"", "None"}
    for table, column, enum, is_list in columns:
        if enum not in enums:
            source.refuse(tables[table].place, f"{column}: the code has no enum class {enum} to read it by")
            continue
        for place, row in Rows(tables[table]):
            words = [word for word in row[column].split(";") if word] if is_list else [row[column]]
            for word in words:
                if word not in enums[enum]:
                    source.refuse(place, f'{column}: "{word}" is no member of {enum}')


class Cells(dict):
    """A record's cells by column name; a column that the table lacks reads as empty."""

    def __missing__(self, name):
        return ""


class Rows:
    """A table's records as (place, cells by column name)."""

    def __init__(self, table):
        self.table = table
        self.place = table.place
        self.rows = [(place, Cells(zip(table.names, cells))) for place, cells in table.records]

    def __iter__(self):
        return iter(self.rows)

    def __len__(self):
        return len(self.rows)

    def column(self, name):
        return [row[name] for _, row in self.rows]


def _check_list(source, texts, key, least):
    for text in _written(texts[key]):
        entries = [entry for entry in text.replace(",", "，").split("，") if entry]
        if len(entries) < least:
            source.refuse(texts.places[key], f"{len(entries)} entries where the game draws from at least {least}")


def _written(text):
    """The Simplified text, and the Traditional one where a row gives its own."""
    simplified, traditional = text
    return [simplified, traditional] if traditional else [simplified]


def _number(cell):
    """The number that a cell writes, or None."""
    return float(cell) if NUMBER.fullmatch(cell) else None


def qualifying(source, texts, levels, rivals, drops, bigs):
    """Every level has its rivals, its level in the next season, and its big level."""
    rivals, drops, bigs = set(rivals.column("ID")), set(drops.column("ID")), set(bigs.column("enumName"))
    for place, level in levels:
        if level["ID"] not in rivals:
            source.refuse(place, f"level {level['ID']} has no row of rivals in QualifyingRivalCharacter")
        if level["ID"] not in drops:
            source.refuse(place, f"level {level['ID']} has no row in QualifyingRewardData")
        if level["enumName_bigLv"] not in bigs:
            source.refuse(place, f'enumName_bigLv: no big level is "{level["enumName_bigLv"]}"')


def duel_rounds(source, texts, rounds):
    for place, round in rounds:
        if round["type"] not in DUEL_FIGURES:
            source.refuse(place, f'type: the game has no figure "{round["type"]}" to compare')
        if not round["condition"] or set(round["condition"]) - DUEL_RELATIONS:
            source.refuse(place, f'condition: "{round["condition"]}" is no comparison of <, > and =')


def price_events(source, texts, events):
    if "yes" not in events.column("tag_root"):
        source.refuse(events.place, "no event has tag_root, so the chain has nowhere to start")


def scenarios(source, texts, seasons):
    days = set(itertools.chain.from_iterable(cell.split(";") for cell in seasons.column("arrDays")))
    missing = [day for day in WEEKDAYS if day not in days]
    if missing:
        source.refuse(seasons.place, f"arrDays: no scenario opens on {', '.join(missing)}")


def spouse_traits(source, texts, traits, spouses):
    """A child draws three of the traits that its parent lists."""
    known = set(traits.column("characterID"))
    for place, spouse in spouses:
        if spouse["ID"] == "0":  # the empty draw, who has no children
            continue
        for slot in range(SPOUSE_TRAITS):
            trait = spouse[f"listCharacterNum_{slot}"]
            if trait not in known:
                source.refuse(place, f'listCharacterNum_{slot}: no trait has the characterID "{trait}"')


def children(source, texts, options, jobs):
    if len(options) != GROW_UP_OPTIONS:
        source.refuse(options.place, f"the panel offers {GROW_UP_OPTIONS} options, one for each row")
    for calling in CALLINGS:
        sections = [_number(row["levelSection"]) for _, row in jobs if row["jobType"] == calling]
        if not any(section is not None and section <= 1 for section in sections):
            source.refuse(jobs.place, f"no {calling} job takes a child whose levelSection is at most 1")


def poetry(source, texts, poems, prizes):
    kinds = {}
    for place, poem in poems:
        kinds.setdefault((poem["grade"], poem["type"]), []).append(place)
    for (grade, kind), places in kinds.items():
        if len(places) < POETRY_OPTIONS:
            source.refuse(places[0], f"grade {grade} has {len(places)} poems of type {kind}: a question offers "
                                     f"{POETRY_OPTIONS} of one kind")

    by_id = {row["ID"]: row for _, row in poems}
    for index, (place, prize) in enumerate(prizes):
        row = str(POETRY_FIRST_ROW + index)
        if prize["ID"] != row:
            source.refuse(place, f"the prize of grade {index} is row {row}, in file order")
        if row not in by_id:
            source.refuse(place, f"grade {index} asks the poem row {row} for its grade, and there is none")

    numerals = texts.get("tx_poetry_numerals")
    if numerals:
        for text in _written(numerals):
            if len(text.replace(",", "，").split("，")) < len(prizes):
                source.refuse(texts.places["tx_poetry_numerals"], f"fewer numerals than the {len(prizes)} grades")


def daily_events(source, texts, events):
    """An answer may change the weights of other events, listed by id."""
    known = set(events.column("ID"))
    for place, event in events:
        if not _in_section(event["ID"]):
            source.refuse(place, f"ID {event['ID']} is in no section of 1001 to 5999, so it is never drawn")
        for block in DAILY_EVENT_BLOCKS:
            ids = [cell for cell in event[f"relateEventID_{block}"].split(";") if cell]
            weights = [cell for cell in event[f"relateEventWeight_{block}"].split(";") if cell]
            if len(ids) != len(weights):
                source.refuse(place, f"relateEventID_{block}: {len(ids)} events but {len(weights)} weights")
            for other in ids:
                if other not in known:
                    source.refuse(place, f'relateEventID_{block}: no event has the ID "{other}"')
            for weight in weights:
                if _number(weight) is None:
                    source.refuse(place, f'relateEventWeight_{block}: "{weight}" is no number')


def _in_section(cell):
    number = int(cell) if re.fullmatch(r"-?[0-9]+", cell) else 0
    return number // 1000 in DAILY_EVENT_SECTIONS and number % 1000 != 0


def daily_event_chances(source, texts, bands):
    for place, band in bands:
        if band["ID"] not in [f"{section}001" for section in DAILY_EVENT_SECTIONS]:
            source.refuse(place, f"ID {band['ID']} names no section of events: 1001, 2001, 3001, 4001 or 5001")


def mood_events(source, texts, bands):
    for place, band in bands:
        if band["specialEventID"] not in MOOD_EVENTS:
            source.refuse(place, f'specialEventID: "{band["specialEventID"]}" is none of {", ".join(MOOD_EVENTS)}')


def remarks(source, texts, conditions, contents):
    """The reputation's place among the rising thresholds is the code of its remark."""
    codes = set(contents.column("reputarion"))
    thresholds = [(place, row) for place, row in conditions if (_number(row["ID"]) or 0) >= REPUTATION_REMARKS]
    for code, (place, row) in enumerate(thresholds, start=1):
        if str(code) not in codes:
            source.refuse(place, f"remark {code} has no row in Remark_Content_data")
    scopes = [_number(row["scope"]) for _, row in thresholds]
    for (place, _), lower, upper in zip(thresholds[1:], scopes, scopes[1:]):
        if lower is None or upper is None or upper <= lower:
            source.refuse(place, "scope: the thresholds must rise")


def heirlooms(source, texts, kinds, boxes):
    drawable = set()
    for place, kind in kinds:
        if kind["tag_factUse"] != "yes":
            continue
        if kind["qualityName"] not in HEIRLOOM_GRADES:
            source.refuse(place, f'qualityName: "{kind["qualityName"]}" is none of {", ".join(HEIRLOOM_GRADES)}')
        if (_number(kind["weight"]) or 0) < 0:
            source.refuse(place, "weight: below 0")
        if kind["tag_quailfyReward"] != "yes":
            drawable.add(kind["qualityName"])
        _check_params(source, place, "skillParams", kind["skillParams"], range(_whole(kind["skillParamsCount"])),
                      range(_whole(kind["starLimit"]) + 1), "stars")
    for place, box in boxes:
        if box["qualityName"] not in drawable:
            source.refuse(place, f'a box may draw {box["qualityName"]}, and no heirloom of that grade can be drawn')


def spouse_skills(source, texts, spouses):
    """A spouse's skill reads each of its parameters at the skill's level."""
    for place, spouse in spouses:
        numbers = range(1, _whole(spouse["skillParamsCount"]) + 1)
        cell = spouse["skillParamsLevel"]
        _check_params(source, place, "skillParamsLevel", cell, numbers, SPOUSE_SKILL_LEVELS, "levels")


def _check_params(source, place, column, cell, numbers, levels, what):
    """Skill parameters are entries "number_level_type_value" joined by ";", and each number needs each level."""
    have = {tuple(entry.split("_")[:2]) for entry in cell.split(";") if entry}
    if len(numbers) * len(levels) > len(have):
        source.refuse(place, f"{column}: {len(numbers)} parameters at {len(levels)} {what} need as many entries")
        return
    for number in numbers:
        missing = [str(level) for level in levels if (str(number), str(level)) not in have]
        if missing:
            source.refuse(place, f"{column}: parameter {number} lacks the {what} {', '.join(missing)}")


def talents(source, texts, talents):
    for place, talent in talents:
        if not 0 <= (_number(talent["maxLv"]) or 0) <= TALENT_LEVELS:
            source.refuse(place, f"maxLv: a talent has at most {TALENT_LEVELS} levels")


def honour_texts(source, texts, honours):
    """The pop-up of an honour names its texts by the honour's id."""
    for place, honour in honours:
        _need_texts(source, texts, place, f"tx_code_achievementName{honour['markID']}",
                    f"tx_code_achievementLogic{honour['markID']}")


def sign_in_texts(source, texts, days):
    weeks = {day["weekEnumName"] for _, day in days if day["weekEnumName"]}
    for week in range(1, len(weeks) + 1):
        _need_texts(source, texts, days.place, f"tx_code_signInWeek_{week}")
    for place, day in days:
        if day["reward_typeName"] == "Fere":
            _need_texts(source, texts, place, f"tx_code_signIn7RewardWord_GetFere_{_id(day['value'])}")


def talent_texts(source, texts, talents):
    for place, talent in talents:
        _need_texts(source, texts, place, f"tx_talent_tree_{talent['treeID']}")


def _need_texts(source, texts, place, *keys):
    for key in keys:
        if key not in texts:
            source.refuse(place, f'no text has the key "{key}", which the game makes of this row')


def port_rewards(source, texts, rewards):
    """A port reward of a kind unlocks what the column of that kind names."""
    for place, reward in rewards:
        column = PORT_REWARD_COLUMNS.get(reward["rewardType"])
        if not column:
            source.refuse(place, f'rewardType: "{reward["rewardType"]}" is none of {", ".join(PORT_REWARD_COLUMNS)}')
        elif reward[column] in ("", "0", "-1"):
            source.refuse(place, f"{column}: a {reward['rewardType']} reward names what it unlocks")


def sign_in_rewards(source, texts, days, spouses, heirlooms):
    """A day that gives a spouse or a heirloom has its id as the value."""
    kinds = {"Fere": set(spouses.column("ID")), "Heirloom": set(heirlooms.column("ID"))}
    for place, day in days:
        if day["reward_typeName"] in kinds and _id(day["value"]) not in kinds[day["reward_typeName"]]:
            source.refuse(place, f'value: no {day["reward_typeName"]} row has the ID "{day["value"]}"')


def shop_spouses(source, texts, store, spouses):
    """A spouse for sale has its card in the shop, and a card sells a spouse."""
    on_sale = {row["fereID"]: place for place, row in store if row["storeType"] == "Fere"}
    for place, row in store:
        if row["storeType"] == "Fere" and row["fereID"] in ("", "0", "-1"):
            source.refuse(place, "fereID: a spouse's card names the spouse")
    for place, spouse in spouses:
        if spouse["isBuy"] == "yes" and spouse["ID"] not in on_sale:
            source.refuse(place, f"spouse {spouse['ID']} is for sale but StoreData has no card for it")


def _whole(cell):
    number = _number(cell)
    return min(int(number), 1 << 31) if number is not None and number >= 0 else 0  # as far as an int column goes


def _id(cell):
    """The whole number that a number cell holds, as an ID cell would write it."""
    number = _number(cell)
    return str(int(number)) if number is not None and number == int(number) else cell


# Each rule, and the tables that it reads.
RULES = [
    (qualifying, ["Qualify/QualifyingSmallLevel", "Qualify/QualifyingRivalCharacter", "Qualify/QualifyingRewardData",
                  "Qualify/QualifyingBigLevel"]),
    (duel_rounds, ["Challenge/ChallengeData"]),
    (price_events, ["Drama/DramaSeasonData_S4_Events"]),
    (scenarios, ["Drama/DramaSeasonData"]),
    (spouse_traits, ["Child/CharacterData", "Fere/FerePersonData"]),
    (children, ["Child/GrowUpData", "Child/JobData"]),
    (poetry, ["Poetry/PoetryData", "Poetry/PoetryValue"]),
    (daily_events, ["DailyEvent/DailyEventData"]),
    (daily_event_chances, ["DailyEvent/DailyEventTriggerData"]),
    (mood_events, ["MoodEvent/MoodTriggerData"]),
    (remarks, ["Remark/Remark_Condition_data", "Remark/Remark_Content_data"]),
    (heirlooms, ["Heirloom/HeirloomData", "Heirloom/HeirloomBoxTriggerData"]),
    (spouse_skills, ["Fere/FerePersonData"]),
    (talents, ["Talent/TalentData"]),
    (honour_texts, ["Achievement/AchievementData"]),
    (sign_in_texts, ["SignInReward/SignInReward_7_Data"]),
    (talent_texts, ["Talent/TalentData"]),
    (port_rewards, ["Hook/HookReward"]),
    (sign_in_rewards, ["SignInReward/SignInReward_7_Data", "Fere/FerePersonData", "Heirloom/HeirloomData"]),
    (shop_spouses, ["Store/StoreData", "Fere/FerePersonData"]),
]
