/*
 * Composes the text for a finished life from Player, GameDataController and the controllers of
 * GameCtrl. Write joins the name and age, the house, a remark on reputation, the spouses' lines
 * and a verdict on the children, in that order. Highlight wraps phrases in colour tags, which
 * FirstKeystroke later keeps whole when the text is typed. The age, the speakers and some lines
 * are drawn at random, so two calls to Write can differ and a caller must keep the result.
 */
#include "life/game_over/Epitaph.h"

#include "economy/house/HouseCtrl.h"
#include "economy/house/HouseData.h"
#include "engine/Numbers.h"
#include "engine/Random.h"
#include "engine/Utf8.h"
#include "engine/Widgets.h"
#include "family/children/ChildCtrl.h"
#include "family/dating/DateCtrl.h"
#include "family/spouses/FereEvaluate.h"
#include "family/spouses/FerePersonBase.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Player.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"

namespace Epitaph {
namespace {

constexpr int kMostBreakdowns = 10;
constexpr int kSpeakingPercent = 31;
constexpr std::string_view kColourEnd = "</color>";

std::string Highlight(const FormatArg& value) {
    // FirstKeystroke relies on this shape: it looks for the opening tag at the start and then for
    // the first kColourEnd.
    return "<color=#9F2B2BFF>" + ui::Literal(ToText(value)) + std::string(kColourEnd);
}

std::string GetRemark() {
    const int code = GetRemarkCode(GameDataController::Remark_Reputation_Datas, Player::Instance().GetReputation());
    // The code is a number but the map is keyed by text, hence the conversion. A code without a
    // row leaves the remark empty.
    const auto row = GameDataController::Remark_Content_Datas.find(ToText(code));
    return row == GameDataController::Remark_Content_Datas.end() ? "" : Util::ToLanguageText(row->second);
}

std::string GetHouseName() {
    return Util::ToLanguageText(GameCtrl::instance->houseCtrl->curHouse->name);
}

const std::string& RemarkKey(const FereEvaluate& row, const FerePersonBase& fere) {
    const bool female = fere.sex == Sex::Female;
    // Favour of exactly kProposalFavour is tested before tag_Marry, so someone standing right at
    // that mark gets the canfere line even when married.
    if (fere.curGoodFeeling == FerePersonBase::kProposalFavour)
        return female ? row.canfereContent : row.canfereContent_Man;
    if (fere.tag_Marry) return female ? row.fereContent : row.fereContent_Man;
    return female ? row.divorceContent : row.divorceContent_Man;
}

// What the spouse says, which more often than not is nothing.
std::string GetFereDetailStr(const FerePersonBase& fere) {
    const FereEvaluate* row = FereEvaluateDBModel::Instance().Get(fere.ID);
    if (!row) return {};
    const std::string line = Util::ToLanguageText(RemarkKey(*row, fere));
    const bool speaks = Random::Range(0, 100) < kSpeakingPercent;
    // A table text of "null" stands for no words and is dropped even when the draw lets the spouse
    // speak.
    return speaks && line != "null" ? line : "";
}

std::string GetFereStr() {
    std::vector<const FerePersonBase*> devoted;
    for (const auto& [id, fere] : GameCtrl::instance->dateCtrl->dicFere) {
        if (fere->curGoodFeeling >= FerePersonBase::kProposalFavour) devoted.push_back(fere.get());
    }
    std::string lines;
    for (const std::size_t speaker : DrawSpeakers(devoted.size())) {
        const std::string line = GetFereDetailStr(*devoted[speaker]);
        // A silent spouse adds neither text nor a line break: "" then "B" gives just "B", while
        // "A" then "B" gives two lines.
        lines += lines.empty() || line.empty() ? line : "\n" + line;
    }
    return lines;
}

std::string GetChildStr() {
    const ChildCtrl& children = *GameCtrl::instance->childCtrl;
    Player& player = Player::Instance();
    const ChildEvaluate* row = ChildEvaluateDBModel::Instance().GetEvaluateContent(
        static_cast<int>(children.allChild.size()), player.GetTotalMoney(), static_cast<int>(player.listFere.size()),
        children.GetMaxProperty());
    if (!row) return {};

    // Types 1 and 2 name the best child and type 3 a random one, picked only when there is a
    // child. In other cases the name passed to the text is empty.
    const ChildEntity* named = row->childNameType == 1 || row->childNameType == 2 ? children.GetBestChild() : nullptr;
    if (row->childNameType == 3 && !children.allChild.empty()) named = Random::Pick(children.allChild).get();
    return Util::ToLanguageText(row->evaluate, named ? Highlight(named->name) : "");
}

}  // namespace

std::string Write() {
    const int ageAtDeath = DrawAgeAtDeath(GameDataController::year, Player::Instance().moodWave_count);
    std::string text =
        Util::ToLanguageText("tx_code_gameover_base", Highlight(PlayerPrfsTools::PlayData.name), Highlight(ageAtDeath));
    text += Util::ToLanguageText("tx_code_gameover_house", Highlight(GetHouseName()), Highlight(CountHousehold()));
    text += "\n\n" + GetRemark() + "\n\n";
    const std::string spouses = GetFereStr();
    // When no spouse says a word, the heading is left out too.
    if (!spouses.empty()) text += Util::ToLanguageText("tx_code_overHome") + spouses + "\n\n";
    return text + GetChildStr();
}

int CountHousehold() {
    return 1 + static_cast<int>(Player::Instance().listFere.size() + GameCtrl::instance->childCtrl->allChild.size());
}

int DrawAgeAtDeath(int age, int breakdowns) {
    // With 4 breakdowns the factor is 10 - 4 = 6, so a draw of 1.5 gives 9 years. From 10
    // breakdowns on the product is zero or less, and the max below still grants one year.
    const int yearsLeft = FloorToInt(Random::Range(0.2F, 2.0F) * static_cast<float>(kMostBreakdowns - breakdowns));
    return age + std::max(1, yearsLeft);
}

int GetRemarkCode(const std::vector<int>& thresholds, int reputation) {
    // Searches from the highest place down, so the thresholds must rise. With {0, 100, 500} and a
    // reputation of 120, place 3 fails and place 2 is returned. Place 1 is never compared, being
    // the fallback, which also serves an empty list.
    for (std::size_t place = thresholds.size(); place > 1; --place) {
        if (reputation >= thresholds[place - 1]) return static_cast<int>(place);
    }
    return 1;
}

std::vector<std::size_t> DrawSpeakers(std::size_t candidates) {
    if (candidates == 0) return {};
    if (candidates == 1) return {0};
    const std::size_t first = candidates == 2 ? 0 : Random::Index(candidates);
    // The partner is the next index, or the previous one at the end of the list: of 5 candidates,
    // 2 gives {2, 3} and 4 gives {4, 3}.
    return {first, first + 1 == candidates ? first - 1 : first + 1};
}

std::string_view FirstKeystroke(std::string_view text) {
    // An opening tag without its end falls through to the single character below.
    const std::size_t colourEnd = text.starts_with("<color=") ? text.find(kColourEnd) : std::string_view::npos;
    if (colourEnd != std::string_view::npos) return text.substr(0, colourEnd + kColourEnd.size());
    // The size is in bytes, so a character of several bytes is cut off whole.
    return text.substr(0, utf8::Substring(text, 0, 1).size());
}

}  // namespace Epitaph
