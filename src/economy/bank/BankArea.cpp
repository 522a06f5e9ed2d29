/*
 * Runs one district's branch between its two states, empty site and standing branch. The branch
 * holds its own deposits and reports each building and sale to the main bank, which keeps the
 * totals. It refers to its table row and the main bank without owning them, so both must outlive
 * it.
 */
#include "economy/bank/BankArea.h"

#include "economy/bank/BankArea_Main.h"
#include "economy/bank/BankCtrl.h"
#include "engine/Random.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Player.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"

namespace {
constexpr float kLeastLuck = 0.8f;
constexpr float kMostLuck = 1.2f;
}  // namespace

BankArea::BankArea(ui::Node* parent, std::string name, BankArea_Main& mainBank, const BankData& row)
    : Panel(parent, std::move(name)), area_Main(mainBank), oriData(row) {
    UpdateUI();
}

void BankArea::Build(bool isCost) {
    GameDataController::Instance().tag_hasOpenBankBranch = true;
    if (isCost) Player::Instance().money -= oriData.BuildCost();
    // Set before OnBranchBuilt, which counts the standing branches and must include this one.
    state = BankState::Builded;
    UpdateUI();
    area_Main.OnBranchBuilt(oriData);
}

void BankArea::NextYear() {
    if (state != BankState::Builded) return;
    // Deposits grow from last year's sum, the player's reputation and a luck factor between 0.8
    // and 1.2.
    suck = oriData.NextDeposits(suck, Player::Instance().GetReputation(), Random::Range(kLeastLuck, kMostLuck));
}

void BankArea::Seal() {
    if (state != BankState::Builded) return;
    Player::Instance().money += oriData.SealMoney();
    // Clears the deposits before OnBranchSold adds up what the remaining branches hold.
    BreakUp();
    area_Main.OnBranchSold(oriData);
}

void BankArea::BreakUp() {
    suck = 0;
    state = BankState::WaitBuild;
    UpdateUI();
}

std::string BankArea::GetName() const {
    return Util::ToLanguageText(oriData.name);
}

void BankArea::Click() {
    SoundCtrl::Play(SoundType::Click);
    GameCtrl::instance->bankCtrl->bankAreaDetail.Init(*this);
}

void BankArea::UpdateUI() {
    const bool built = state == BankState::Builded;
    bg.SetSprite(Util::ToLanguageImg(built ? oriData.icon_builded : oriData.icon_waitBuild));
    btn.SetChecked(built);
    txName.SetText(GetName());
}
