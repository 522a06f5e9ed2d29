/*
 * Runs the banquet's levels and its three seats. Init copies the permitted guests, works out the
 * level and fills the seats; later, OnReputationChanged raises the level step by step, moving
 * guests down and preparing a hint for each step. The seats hold pointers into listAll, so guests
 * keep their state as they move.
 */
#include "family/banquet/BanquetCtrl.h"

#include <array>

#include "engine/Random.h"
#include "family/spouses/FerePersonBase.h"
#include "foundation/player/Player.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/util/NumConverFunTool.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "seasons/DramaCtrl.h"

namespace {
// GetSeat uses the type's number as an index into the list, so this order has to agree with those
// numbers. Init also gives out rising grades along it.
constexpr std::array kSeats{BanquetType::LowLevel, BanquetType::SameLevel, BanquetType::HighLevel};

// Guests whose awards concern what the scenario leaves out: bets and daily events; spouses and children.
constexpr std::array kBannedInS1{2002, 2003, 5003};
constexpr std::array kBannedInS2{1003, 2004, 3004};

bool IsBanned(int id) {
    const DramaCtrl& drama = *GameCtrl::instance->dramaCtrl;
    // Both bans can hold at once. A banned guest never enters listAll, so no later roll can bring
    // one in.
    return (drama.tag_s1_banBanquet && std::ranges::count(kBannedInS1, id) > 0) ||
           (drama.tag_s2_banBanquet && std::ranges::count(kBannedInS2, id) > 0);
}
}  // namespace

void BanquetCtrl::Init() {
    const Sex guestSex = PlayerPrfsTools::PlayData.fereSex == Sex::Female ? Sex::Male : Sex::Female;
    for (const BanquetData& row : BanquetDataDBModel::Instance().GetList()) {
        // Every guest gets its own copy of the fere. The list must be complete before the seating
        // below, since growing it could move the guests and leave the seats' pointers dangling.
        if (!IsBanned(row.ID)) listAll.emplace_back(row).fere = FerePersonDataDBModel::CopyOf(row.fereID, guestSex);
    }

    maxReputation = std::max(0, Player::Instance().GetReputation());
    level = BanquetValueDataDBModel::Instance().GetLevel(maxReputation);
    // The seats take the grades around the level: at level 3 they get 2, 3 and 4.
    int grade = level - 1;
    for (const BanquetType type : kSeats) m_BanquetBtns.Add(type, m_BanquetSelectTap).Seat(RollNewData(grade++));
    instance = this;
}

void BanquetCtrl::OnUpdate() {
    text_level.SetText(ToText(level));
    text_MaxReputation.SetText(ToText(maxReputation));
    textMoney.SetText(NumConverFunTool::UnitConverMOB(Player::Instance().money));
}

void BanquetCtrl::OnReputationChanged() {
    // During a ban the peak is not recorded either, so a reputation that rises and falls again
    // meanwhile leaves no trace here.
    if (GameCtrl::instance->dramaCtrl->BansEntertainment()) return;
    UpdateEntertain();
    // The text is already with the hint controller by now; this only decides whether to show it at
    // once.
    if (tag_allowShowLvUpHintAtOnce && !m_BanquetSkill.IsActing()) GameHintCtrl::instance->ShowHintText();
}

void BanquetCtrl::UpdateEntertain() {
    // The peak never falls, so losing reputation costs no level.
    maxReputation = std::max(maxReputation, Player::Instance().GetReputation());
    const int earned = BanquetValueDataDBModel::Instance().GetLevel(maxReputation);
    while (level < earned) RiseOneLevel();
}

// The guests move down a seat, taking their refusals along, and a new one takes the highest.
void BanquetCtrl::RiseOneLevel() {
    ++level;
    // Read before the moves overwrite the lowest seat. Those run from the bottom up, because
    // starting at the top would replace a guest before it had moved down.
    const BanquetData* const leaving = GetSeat(BanquetType::LowLevel).GetGuest();
    GetSeat(BanquetType::LowLevel).TakeGuestOf(GetSeat(BanquetType::SameLevel));
    GetSeat(BanquetType::SameLevel).TakeGuestOf(GetSeat(BanquetType::HighLevel));
    // The level has already risen: going from 3 to 4, grades 3 and 4 move down and a guest of
    // grade 5 arrives. Each roll is thus one grade above the last, and nobody is seated twice.
    GetSeat(BanquetType::HighLevel).Seat(RollNewData(level + 1));
    SetUpLvHint(leaving, GetSeat(BanquetType::HighLevel).GetGuest());
}

BanquetData* BanquetCtrl::RollNewData(int grade) {
    std::vector<BanquetData*> guests;
    for (BanquetData& guest : listAll) {
        if (guest.grade == grade) guests.push_back(&guest);
    }
    // A grade without guests leaves the seat empty, and the hint then omits the arrival.
    return guests.empty() ? nullptr : Random::Pick(guests);
}

void BanquetCtrl::SetUpLvHint(const BanquetData* leaving, const BanquetData* arriving) const {
    std::string text = Util::ToLanguageText("tx_code_Banquet_Text8", level);
    if (arriving) text += "\n" + Util::ToLanguageText("tx_code_Banquet_Text9", arriving->fere->GetName());
    if (leaving) text += "\n" + Util::ToLanguageText("tx_code_Banquet_Text10", leaving->fere->GetName());
    GameHintCtrl::instance->ShowBanquetUpLevelHint(text);
}
