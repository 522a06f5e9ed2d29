/*
 * Runs one rival area through its states. Launch settles the outcome at once and keeps it in a
 * record; the yearly calls then only count the battle down, and EndBattle applies what was
 * decided. The record is shared with the controller's list from the launch on, and with the record
 * page and the result hint from the end on, so a change to it shows in all of them.
 */
#include "economy/army/ArmyArea.h"

#include <array>

#include "economy/army/ArmyCtrl.h"
#include "foundation/player/Player.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "honours/achievements/AchievementCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "seasons/scenarios/DramaSeason_S1.h"
#include "seasons/scenarios/DramaSeason_S2.h"

namespace {
// By ArmyAreaState.
constexpr std::array kFlags{"army_flag_rival", "army_flag_battle", "army_flag_ours"};
}  // namespace

ArmyArea::ArmyArea(ui::Node* parent, std::string name, ArmyCtrl& ctrl, EnemyData row)
    : Panel(parent, std::move(name)), enemyData(std::move(row)), ctrl_(ctrl) {
    enemyData.RollValue();
    UpdateUI();
}

void ArmyArea::Launch() {
    battle_ = std::make_shared<ArmyFightRecordData>(campaign.CalResult(enemyData, ranking));
    ctrl_.listAllFightRecord.push_back(battle_);
    state = ArmyAreaState::Fighting;
    UpdateUI();
    GameHintCtrl::instance->ShowOtherInformEventHint(
        Util::ToLanguageText("tx_code_armyGoFighting", enemyData.GetName(), enemyData.fightPeriod + 1));
}

void ArmyArea::NextYear() {
    // The ranking stands still during a battle and after a conquest.
    if (state == ArmyAreaState::Waiting) ranking.Drift();
    if (state == ArmyAreaState::Fighting) NextYear_Fighting();
}

void ArmyArea::NextYear_Fighting() {
    // A battle takes one call more than fightPeriod: with 2, the first call reports 2, the second
    // reports 1, and the third ends it. Hence the + 1 in the launch hint.
    if (enemyData.fightPeriod <= 0) {
        EndBattle();
        return;
    }
    GameHintCtrl::instance->RecordBBC({Util::ToLanguageText("tx_ui_armyFightTime", enemyData.fightPeriod), 0},
                                      BBCState::Army, Util::ToLanguageText("tx_ui_armyEarnTip"));
    enemyData.fightPeriod -= 1;
}

void ArmyArea::EndBattle() {
    if (battle_->tag_win) {
        state = ArmyAreaState::Defeated;
        DramaSeason_S1::ActSkill(DramaSeason_S1_Task::task1003);
    } else {
        state = ArmyAreaState::Waiting;
        // A lost area opens again with newly rolled values and an empty campaign, so the next
        // attempt has to be paid for anew.
        enemyData.RollValue();
        Reset();
    }
    // The bonus comes before the minimum, and both before the payment, so that the money received
    // equals the sum in the shared record.
    battle_->fightAsset *= 1 + DramaSeason_S2::IncomeBonus();
    battle_->RaiseToLeastPayout();
    ctrl_.armyRecordShow.CreateItem(battle_);
    GameHintCtrl::instance->listArmyResultList.push_back(battle_);
    Player::Instance().money += battle_->fightAsset;
    UpdateUI();
    AchievementCtrl::Achievement1050();
}

void ArmyArea::Click() {
    // Looks at all areas, not just this one, because only one battle may run at a time.
    if (ctrl_.CheckBattling()) {
        GameHintCtrl::instance->Tell(Util::ToLanguageText("tx_code_armyAttackOnlyOne"), SoundType::ClickFail);
        return;
    }
    SoundCtrl::Play(SoundType::Click);
    ctrl_.armyFightAsk.ShowTab(*this);
}

void ArmyArea::UpdateUI() {
    const bool conquered = state == ArmyAreaState::Defeated;
    icon.SetSprite(Util::ToLanguageImg(conquered ? enemyData.iconName_land_1 : enemyData.iconName_land_0));
    // The state is the index, so kFlags must keep the order of the enum; at() throws for a state
    // without a flag.
    imgFlag.SetSprite(Util::ToLanguageImg(kFlags.at(static_cast<std::size_t>(state))));
    txName.SetText(enemyData.GetName());
    objAttackLine.SetActive(state == ArmyAreaState::Fighting);
    btn.SetInteractable(state == ArmyAreaState::Waiting);
}
