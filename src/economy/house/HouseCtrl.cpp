/*
 * Runs the house page and the moves between houses. Upgrading and selling both go through
 * MoveInto, which swaps the house's skill and redraws the page, while SetHouseReputation keeps the
 * player's reputation in step. The money spent gathers in totalCost until a sale pays part of it
 * back and clears it. Init must run before the other actions, as they rely on curHouse being set.
 */
#include "economy/house/HouseCtrl.h"

#include <utility>

#include "economy/house/HouseData.h"
#include "family/dating/DateCtrl.h"
#include "family/home/FereCtrl.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Player.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"
#include "life/guides/GuidCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "online/analytics/StatsSDKInit.h"

namespace {

constexpr double sealDiscount = 0.5;  // the share of what was spent that a sale returns

const HouseData& FirstHouse() {
    return HouseDataDBModel::Instance().GetList().at(0);
}

// A limit, and in colour what an heirloom adds to it.
std::string LimitText(const char* key, int limit, int bonus) {
    return Util::ToLanguageText(key, limit) + (bonus > 0 ? Format("+<color=#EE6D3AFF>{0}</color>", bonus) : "");
}

void DivorceEveryone() {
    Player& player = Player::Instance();
    for (const auto& fere : Player::FereList(player.listFere)) {
        // The flag has to be set before Divorce is called for that spouse.
        fere->tag_mustTakeChildrenAway = true;
        fere->Divorce();
    }
    player.ClearAllFere();

    // The player's list is already empty here, so the spouse items are rebuilt from the cleared
    // state.
    GameCtrl& game = *GameCtrl::instance;
    game.fereCtrl->ClearFereItem();
    game.fereCtrl->CreateFereItem();
    game.dateCtrl->ShowNoneText();
    game.fereCtrl->HideMsg();
}

}  // namespace

void HouseCtrl::Init() {
    MoveInto(FirstHouse());
    GameCtrl::instance->fereCtrl->Init();
}

void HouseCtrl::OnShown() {
    // The panel may be shown before Init has chosen a house, and ShowCurHouse dereferences the
    // pointer.
    if (curHouse) ShowCurHouse();
}

void HouseCtrl::ShowCurHouse() {
    const Player& player = Player::Instance();
    const HouseData& house = *curHouse;
    icon.SetSprite(Util::ToLanguageImg(house.iconName));
    txName.SetText(Util::ToLanguageText(house.name));
    level.SetValue(house.level);
    txDescription.SetText(Util::ToLanguageText(house.houseDiscribe));
    txValue.SetText(Util::ToLanguageText("tx_code_houseValue", Util::NumFormat3(house.price)));
    txReputation.SetText(Util::ToLanguageText("tx_code_houseReputation", house.Reputation()));
    txGrowUp.SetText(Util::ToLanguageText("tx_code_houseGrowUp", house.childMul));
    txFereLimit.SetText(LimitText("tx_code_houseFereLimit", house.fereLimit, player.adjFereLimit));
    txChildLimit.SetText(LimitText("tx_code_houseChildLimit", house.childLimit, player.adjChildLimit));
    txSkill.SetText(house.GetSkillWord());
    // A house that no other names as a parent is the end of its line and cannot be upgraded; a
    // root house cannot be sold.
    btnUpgrade.SetInteractable(!house.Sons().empty());
    btnSeal.SetInteractable(!house.IsRoot());
}

void HouseCtrl::Upgrade(const HouseData& house, bool tag_sound) {
    houseUpdate.SetActive(false);
    Player& player = Player::Instance();
    // The price is read once, before the move, so the cash and totalCost change by the same amount
    // even if the new house's skill alters the discount.
    const double price = house.GetDiscountPrice();
    if (player.money < price) {
        GameHintCtrl& hints = *GameHintCtrl::instance;
        hints.ShowCashNotEnough();
        hints.ShowHintText();
        SoundCtrl::Play(SoundType::ClickFail);
        hints.checkGuid = true;
        return;
    }

    player.money -= price;
    totalCost += price;
    SetHouseReputation(house.Reputation());
    MoveInto(house);
    GameCtrl::instance->fereCtrl->CreateFereItem();
    ++GameDataController::Instance().upGradeHouse;
    if (tag_sound) SoundCtrl::Play(SoundType::UpHouse);
    GuidCtrl::instance->CheckContinue();
    StatsSDKInit::SendEvent("user_UpgradeHouse");
}

void HouseCtrl::SealHouse() {
    MoveInto(FirstHouse());
    DivorceEveryone();
    // Emptying totalCost while reading it keeps the same spending from being paid back twice:
    // after moves costing 3 and 5 million, the sale returns 4 million and the next total starts
    // from 0.
    Player::Instance().money += std::exchange(totalCost, 0) * sealDiscount;
    SetHouseReputation(0);
    SoundCtrl::Play(SoundType::BreakSealHouse);
}

void HouseCtrl::MoveInto(const HouseData& house) {
    // The skill of the house being left is handled while curHouse still points to it. At the start
    // of a life there is none, so only the new house's skill is acted on.
    if (curHouse) houseSkill.ActImdSkill(*curHouse, true);
    curHouse = &house;
    houseSkill.ActImdSkill(house, false);
    ShowCurHouse();
}

void HouseCtrl::SetHouseReputation(int reputation) {
    // Only the difference reaches the player: moving from a house that added 300 to one worth 500
    // adds 200, and a sale, which passes 0, takes the 500 away again.
    Player::Instance().ChangeReputation(reputation - std::exchange(curHouseReputation, reputation));
}

void HouseCtrl::ShowUpdateTab() {
    SoundCtrl::Play(SoundType::Click);
    houseUpdate.Init(*curHouse);
    GuidCtrl::instance->CheckContinue();
}

void HouseCtrl::OnClickSeal() {
    SoundCtrl::Play(SoundType::Click);
    houseSeal.Show(totalCost);
}
