/*
 * Leads the player through one area's campaign. ShowTab picks the area, PayFightCost unlocks the
 * choices, the type and general dialogs fill them in, and Battle hands over to ArmyArea::Launch.
 * The choices live in the area's campaign and not in the dialog, so handlers change the campaign
 * and then call UpdateUI to redraw from it. Leaving by Close keeps what was paid and chosen, while
 * Escape gives it up.
 */
#include "economy/army/ArmyFightAsk.h"

#include <array>

#include "economy/army/ArmyArea.h"
#include "economy/army/ArmyCampaign.h"
#include "foundation/player/Player.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/CommonTools.h"
#include "foundation/util/NumConverFunTool.h"
#include "foundation/util/Util.h"
#include "life/hints/GameHintCtrl.h"

using NumConverFunTool::UnitConverMOB;

namespace {
// Shown beside the four types that the rival fears most; they are in proportion to those ranks' weakness factors.
constexpr std::array arrOvercomeShowNum{2.75f, 2.5f, 2.25f, 2.0f};
}  // namespace

void ArmyFightAsk::OnCreated() {
    // One row for each campaign slot, in the same order, so that a row's index is also its slot's
    // index.
    for (std::size_t slot = 0; slot < ArmyCampaign::kSlots; ++slot) {
        listGeneralItemUI.Add().btnUnlock.SetHandler([this, slot] { BeforeRollGeneral(slot); });
    }
}

void ArmyFightAsk::OnUpdate() {
    txMoney.SetText(Util::ToLanguageText("tx_code_MoneyTip", CommonTools::NumToChinese(Player::Instance().money)));
}

void ArmyFightAsk::ShowTab(ArmyArea& p_armyArea) {
    SoundCtrl::PlayGameBg(false);
    SoundCtrl::PlayChallengeBg(true);
    // Must be set before UpdateUI, which reads everything through it.
    armyArea = &p_armyArea;
    UpdateUI();
    SetActive(true);
}

void ArmyFightAsk::PayFightCost() {
    Player& player = Player::Instance();
    const EnemyData& enemy = armyArea->enemyData;
    // Having exactly the cost is enough. With less, the dialog closes and the campaign stays
    // unpaid.
    if (player.money < enemy.cost) {
        Leave();
        GameHintCtrl::instance->TellCashNotEnough();
        return;
    }
    SoundCtrl::Play(SoundType::Horse);
    player.money -= enemy.cost;
    armyArea->campaign.tag_hasPaid = true;
    // Kept in the campaign, where each later draw of a general adds it.
    armyArea->campaign.luckyValue = enemy.GetLuck();
    UpdateUI();
}

void ArmyFightAsk::ShowTypeChoose() {
    SoundCtrl::Play(SoundType::Click);
    // The chosen types reach the campaign only through this callback.
    armyTypeChooseTab.ShowTab(armyArea->campaign.listChooseTypeID, [this](const std::vector<int>& chosen) {
        armyArea->campaign.listChooseTypeID = chosen;
        UpdateUI();
    });
}

void ArmyFightAsk::ShowOvercomeListMsg() {
    SoundCtrl::Play(SoundType::Click);
    armyOvercomeMsg.ShowTab(*armyArea);
}

void ArmyFightAsk::BeforeRollGeneral(std::size_t slot) {
    SoundCtrl::Play(SoundType::Click);
    const double price = armyArea->campaign.slots.at(slot).GetRollCost();
    rollGeneralAsk.txTitle.SetText(Util::ToLanguageText("tx_ui_rollGeneralCost", UnitConverMOB(price)));
    // All slots share this one question, so its button is bound anew to the slot that was tapped.
    rollGeneralAsk.btnOK.SetHandler([this, slot] { RollGeneral(slot); });
    rollGeneralAsk.SetActive(true);
}

void ArmyFightAsk::RollGeneral(std::size_t slot) {
    rollGeneralAsk.SetActive(false);
    Player& player = Player::Instance();
    // Read before the draw, which advances the round and so doubles the price: after a draw at
    // 100, the slot asks 200.
    const double price = armyArea->campaign.slots.at(slot).GetRollCost();
    if (price > player.money) {
        GameHintCtrl::instance->TellCashNotEnough();
        return;
    }
    // When no general of the drawn quality is free, nothing is charged and the question just
    // closes.
    if (!armyArea->campaign.RollGeneral(slot)) return;
    player.money -= price;
    SoundCtrl::Play(SoundType::DateSuccess);
    UpdateUI();
    listGeneralItemUI[slot].ShowAni();
}

void ArmyFightAsk::Battle() {
    if (GameHintCtrl::instance->RefuseInBreakdown()) return;
    const ArmyCampaign& campaign = armyArea->campaign;
    // Launch averages over types and generals, so neither list may be empty.
    if (campaign.listChooseTypeID.empty()) {
        GameHintCtrl::instance->Tell(Util::ToLanguageText("tx_code_armyTypeOneAtLess"));
    } else if (campaign.listGeneralItemDataID.empty()) {
        GameHintCtrl::instance->Tell(Util::ToLanguageText("tx_code_armyGeneralOneAtLess"));
    } else {
        SoundCtrl::Play(SoundType::CreateIndustry);
        armyArea->Launch();
        Leave();
        GameHintCtrl::instance->ShowHintText();
    }
}

void ArmyFightAsk::Escape() {
    SoundCtrl::Play(SoundType::Army_FightDefeat);
    // The cost is not refunded, and the next visit starts at the payment again.
    armyArea->Reset();
    Leave();
}

void ArmyFightAsk::Close() {
    SoundCtrl::Play(SoundType::Close);
    Leave();
}

void ArmyFightAsk::Leave() {
    SoundCtrl::Stop(SoundType::HookDuringSpeed);
    SoundCtrl::PlayGameBg(true);
    SetActive(false);
}

void ArmyFightAsk::UpdateUI() {
    const EnemyData& enemy = armyArea->enemyData;
    icon.SetSprite(Util::ToLanguageImg(enemy.iconName_building));
    txName.SetText(enemy.GetName());
    txFightValue.SetText(ToText(enemy.fightValue));
    txEnemyAsset.SetText(enemy.GetAssetWord());
    txFightCost.SetText(UnitConverMOB(enemy.cost));
    txPayCostAsk.SetText(Util::ToLanguageText("tx_code_armyPayCostAsk", enemy.GetName(), UnitConverMOB(enemy.cost)));
    UpdateUI_Weak();

    const ArmyCampaign& campaign = armyArea->campaign;
    objPayCostAsk.SetActive(!campaign.tag_hasPaid);
    objPart_Choose.SetActive(campaign.tag_hasPaid);
    txTypeChoose.SetText(campaign.listChooseTypeID.empty()
                             ? Util::ToLanguageText("tx_ui_armyChooseTypeNotChoose")
                             : ArmyTypeDataDBModel::Instance().GetNames(campaign.listChooseTypeID, "  "));
    // Hiring into one slot opens the next, so all rows are refreshed and not just the one that
    // changed.
    for (std::size_t slot = 0; slot < ArmyCampaign::kSlots; ++slot) {
        listGeneralItemUI[slot].UpdateUI(campaign.IsSlotOpen(slot), campaign.slots[slot].generalData);
    }
}

void ArmyFightAsk::UpdateUI_Weak() {
    std::string text = Util::ToLanguageText("tx_ui_armyWeakTitle");
    // The shown numbers are the weakness factors divided by 2.2: rank 1 has 6.05 and shows 2.75,
    // rank 4 has 4.4 and shows 2.0. A change to WeaknessFactor needs a matching change here. The
    // ranking must hold at least four types, or at() throws.
    for (std::size_t i = 0; i < arrOvercomeShowNum.size(); ++i) {
        text += '\n' + Util::ToLanguageText("tx_ui_armyWeak", armyArea->ranking.Types().at(i).GetName(),
                                            arrOvercomeShowNum[i]);
    }
    txWeak.SetText(std::move(text));
}
