"""What the game expects of its tables beyond the type of each cell: the rows that one table or the code names in
another, and the least that a draw or a lookup must find. Each of these would otherwise reach a player as a missing
row, a failed lookup or an empty draw."""

import itertools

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
    for key, least in TEXT_LISTS.items():
        if key in texts:
            _check_list(source, texts, key, least)


class Rows:
    """A table's records as (place, cells by column name)."""

    def __init__(self, table):
        self.table = table
        self.place = table.place
        self.rows = [(place, dict(zip(table.names, cells))) for place, cells in table.records]

    def __iter__(self):
        return iter(self.rows)

    def __len__(self):
        return len(self.rows)

    def column(self, name):
        return [row.get(name, "") for _, row in self.rows]


def _check_list(source, texts, key, least):
    simplified, traditional = texts[key]
    for text in (simplified, traditional):
        entries = [entry for entry in text.replace(",", "，").split("，") if entry]
        if text and len(entries) < least:
            source.refuse(texts.places[key], f"{len(entries)} entries where the game draws from at least {least}")


def _number(cell):
    try:
        return float(cell)
    except ValueError:
        return None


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


def duel(source, texts, rounds):
    if not len(rounds):
        source.refuse(rounds.place, "the duel draws its rounds from this table, which is empty")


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
        for text in numerals:
            if text and len(text.replace(",", "，").split("，")) < len(prizes):
                source.refuse(texts.places["tx_poetry_numerals"], f"fewer numerals than the {len(prizes)} grades")


def daily_events(source, texts, events):
    """An answer may change the weights of other events, listed by id."""
    known = set(events.column("ID"))
    for place, event in events:
        for block in DAILY_EVENT_BLOCKS:
            ids = [cell for cell in event.get(f"relateEventID_{block}", "").split(";") if cell]
            weights = [cell for cell in event.get(f"relateEventWeight_{block}", "").split(";") if cell]
            if len(ids) != len(weights):
                source.refuse(place, f"relateEventID_{block}: {len(ids)} events but {len(weights)} weights")
            for other in ids:
                if other not in known:
                    source.refuse(place, f'relateEventID_{block}: no event has the ID "{other}"')
            for weight in weights:
                if _number(weight) is None:
                    source.refuse(place, f'relateEventWeight_{block}: "{weight}" is no number')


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


def _id(cell):
    """The whole number that a number cell holds, as an ID cell would write it."""
    number = _number(cell)
    return str(int(number)) if number is not None and number == int(number) else cell


# Each rule, and the tables that it reads.
RULES = [
    (qualifying, ["Qualify/QualifyingSmallLevel", "Qualify/QualifyingRivalCharacter", "Qualify/QualifyingRewardData",
                  "Qualify/QualifyingBigLevel"]),
    (duel, ["Challenge/ChallengeData"]),
    (price_events, ["Drama/DramaSeasonData_S4_Events"]),
    (scenarios, ["Drama/DramaSeasonData"]),
    (spouse_traits, ["Child/CharacterData", "Fere/FerePersonData"]),
    (children, ["Child/GrowUpData", "Child/JobData"]),
    (poetry, ["Poetry/PoetryData", "Poetry/PoetryValue"]),
    (daily_events, ["DailyEvent/DailyEventData"]),
    (port_rewards, ["Hook/HookReward"]),
    (sign_in_rewards, ["SignInReward/SignInReward_7_Data", "Fere/FerePersonData", "Heirloom/HeirloomData"]),
    (shop_spouses, ["Store/StoreData", "Fere/FerePersonData"]),
]
