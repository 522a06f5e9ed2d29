/*
 * Reads events and their trigger bands from table rows, and applies or words the changes that an
 * answer or outcome brings. Column names are put together from a prefix and a block name, so one
 * reader serves answers and outcomes alike. Money() and Reputation() give the values as adjusted
 * for the player, and both the applying and the wording methods use them, so the player gets what
 * the text says, as long as the bonuses stay the same.
 */
#include "life/events/DailyEventData.h"

#include "engine/Utf8.h"
#include "foundation/player/Global.h"
#include "foundation/player/Player.h"
#include "foundation/util/Util.h"

namespace {

constexpr int kIdsPerSection = 1000;

// The thousands give the section: 3007 is section 3, so Section3001. 3000 and 6001 both give None.
// The cast relies on the enum's values running from 1 to 5 in this order.
DailyEventSection SectionOf(int id) {
    const int section = id / kIdsPerSection;
    const bool known =
        section >= 1 && section <= static_cast<int>(DailyEventSection::Section5001) && id % kIdsPerSection != 0;
    return known ? static_cast<DailyEventSection>(section) : DailyEventSection::None;
}

WeightChanges ReadWeightChanges(const GameDataTableParser& row, const std::string& block) {
    const auto ids = utf8::Split(row.Text("relateEventID_" + block), ";");
    const auto weights = utf8::Split(row.Text("relateEventWeight_" + block), ";");
    WeightChanges changes;
    // Pairs the two lists by position: "12;15" with "0.5;-1" changes event 12 by 0.5 and event 15
    // by -1. Surplus entries and pairs with an empty half are skipped, and for a repeated id the
    // last one counts.
    for (std::size_t i = 0; i < std::min(ids.size(), weights.size()); ++i) {
        if (!ids[i].empty() && !weights[i].empty()) changes[Util::ToInt(ids[i])] = Util::ToFloat(weights[i]);
    }
    return changes;
}

// For the block "YesOne" the columns are "money_YesOne", "mood_YesOne" and so on. Only the text's
// prefix differs between answers and outcomes, so the caller gives it.
DailyEventChooseAndResultBase ReadBlock(const GameDataTableParser& row, const char* textColumn,
                                        const std::string& block) {
    DailyEventChooseAndResultBase read{
        .contentSelf = row.Text(textColumn + block),
        .money = row.Double("money_" + block),
        .reputation = row.Int("reputation_" + block),
        .mood = row.Int("mood_" + block),
        .specialID = row.Int("specialID_" + block),
        .content_special = row.Text("contentSpecial_" + block),
        .paramCount = row.Int("paramCount_" + block),
        .dicRelateEventChangeRate = ReadWeightChanges(row, block),
    };
    Global::SetSkillParamsList(read.listStringToStruct, row.Text("param_" + block));
    return read;
}

DailyEventAnswer ReadAnswer(const GameDataTableParser& row, const std::string& answer) {
    return {
        .choice = ReadBlock(row, "content_", answer),
        .tag_hasResult = row.Bool("tag_hasResult_" + answer),
        .bingoRate = row.Float("bingoRate_" + answer + "One"),
        .one = ReadBlock(row, "contentResult_", answer + "One"),
        .two = ReadBlock(row, "contentResult_", answer + "Two"),
    };
}

// Adds a change to the words, unless it is 0.
void AddWord(std::string& words, const char* separator, const char* key, double change, const char* style = "") {
    if (change == 0) return;
    // The separator goes in only between entries, so a leading change of 0 leaves no gap at the
    // front.
    if (!words.empty()) words += separator;
    words += Util::ToLanguageText(key, (change > 0 ? "+" : "") + ToText(change, style));
}

}  // namespace

double DailyEventChooseAndResultBase::Money() const {
    // The bonus raises gains only: at 0.25, a gain of 200 becomes 250, while a cost of 200 stays
    // 200.
    return money > 0 ? money * (1 + Player::Instance().adjFere_2006) : money;
}

int DailyEventChooseAndResultBase::Reputation() const {
    if (reputation <= 0) return reputation;
    // Rounded to a whole number after the bonus: 10 with a bonus of 0.12 is 11.2, which gives 11.
    // Losses and 0 have already returned unchanged.
    return RoundToInt((1 + Player::Instance().AdjDailyEventReputationUp()) * static_cast<float>(reputation));
}

bool DailyEventChooseAndResultBase::ActDefault_Choose() const {
    // The plain amount will do, since Money() leaves costs as they are. Spending exactly all the
    // money is allowed, and an answer without a cost passes even when the player is in debt.
    if (money < 0 && Player::Instance().money + money < 0) return false;
    ActDefault_Result();
    return true;
}

void DailyEventChooseAndResultBase::ActDefault_Result() const {
    // Nothing is tested here, so money may fall below 0. Answers come through ActDefault_Choose,
    // which tests first.
    Player& player = Player::Instance();
    player.money += Money();
    player.ChangeMood(mood);
    player.ChangeReputation(Reputation());
}

std::string DailyEventChooseAndResultBase::GetDefaultPropertyWord_Choice() const {
    std::string words;
    AddWord(words, "", "tx_code_MoneyDaily_default", Money(), "N0");
    // Sets money further apart: these two blanks and the next separator make four, against two
    // between reputation and mood.
    if (!words.empty()) words += "  ";
    AddWord(words, "  ", "tx_code_ReputarionDaily_default", Reputation());
    AddWord(words, "  ", "tx_code_MoodDaily_default", mood);
    return words;
}

std::string DailyEventChooseAndResultBase::GetDefaultPropertyWord_Result() const {
    std::string words;
    AddWord(words, "", "tx_code_MoneyDaily", Money(), "N0");
    AddWord(words, "\n", "tx_code_ReputarionDaily", Reputation());
    AddWord(words, "\n", "tx_code_MoodDaily", mood);
    return words;
}

std::string DailyEventChooseAndResultBase::GetSpecialWord() const {
    std::string words = content_special;
    for (int i = 0; i < paramCount; ++i) {
        // The text marks its parameters as "？0", "？1" and so on. A mark whose parameter is not
        // found stays in the text.
        if (const StringToStruct* parameter = Global::GetParam(listStringToStruct, i, 0)) {
            words = utf8::Replace(words, "？" + ToText(i), ToText(parameter->GetValue<double>()));
        }
    }
    return words;
}

DailyEventData DailyEventDataDBModel::MakeEntity(const GameDataTableParser& row) {
    return {
        .content_event = row.Text("content_event"),
        .picture = row.Text("picture"),
        .weight = row.Float("weight"),
        .dramaS2Ban = row.Bool("dramaS2Ban"),
        .sectionType = SectionOf(row.Int("ID")),
        .dicRelateEventChangeRate_event = ReadWeightChanges(row, "event"),
        .yes = ReadAnswer(row, "Yes"),
        .no = ReadAnswer(row, "No"),
    };
}

DailyEventTriggerData DailyEventTriggerDataDBModel::MakeEntity(const GameDataTableParser& row) {
    const int id = row.Int("ID");
    // Only an id with remainder 1 names a section: 2001 gives Section2001, but 2002 gives None,
    // and in such a band no event can be drawn.
    return {
        .triggerSection = row.Int("triggerSection"),
        .triggerRate = row.Float("triggerRate"),
        .section = id % kIdsPerSection == 1 ? SectionOf(id) : DailyEventSection::None,
    };
}
