/*
 * Fills and answers the dialogs for founding, viewing, staffing and selling the bank's sites, and
 * leaves the change itself to the branch or the bank's page. A sale takes two dialogs: a detail
 * dialog hands its branch, or null for the main bank, to BankSealEnsure, which keeps it until the
 * player confirms. Founding has no such second step, so the cash is checked here before Build is
 * called. Bank() goes through GameCtrl::instance, so the game and its bank controller must exist
 * before it is used.
 */
#include "economy/bank/BankSiteDialogs.h"

#include <array>

#include "economy/Bands.h"
#include "economy/bank/BankCtrl.h"
#include "family/children/ChildCtrl.h"
#include "family/home/FamilyCtrl.h"
#include "foundation/player/Player.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/CommonTools.h"
#include "foundation/util/NumConverFunTool.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "seasons/DramaCtrl.h"
#include "seasons/scenarios/DramaSeason_S1.h"

using NumConverFunTool::UnitConverMOB;

namespace {
// Four limits part the speeds into five bands, so kSpeedWords needs one entry more than this, in
// the same order from slowest to fastest.
constexpr std::array kSpeedBands{-21.0, 11.0, 41.0, 71.0};
constexpr std::array kSpeedWords{"tx_code_jiMan_bank", "tx_code_man_bank", "tx_code_zhong_bank", "tx_code_kuai_bank",
                                 "tx_code_jiKuai_bank"};

BankCtrl& Bank() {
    return *GameCtrl::instance->bankCtrl;
}

std::string BranchTitle(const BankArea& branch) {
    return branch.GetName() + Util::ToLanguageText("tx_ui_fenHao");
}
}  // namespace

bool RefuseBankSale() {
    if (!GameCtrl::instance->dramaCtrl->tag_s3_banSealBank) return false;
    GameHintCtrl::instance->TellBanned();
    return true;
}

void ShowBankManager(const ChildEntity* manager, ui::Text& name, ui::Image& icon) {
    icon.SetActive(manager != nullptr);
    name.SetText(manager ? manager->GetShownName() : Util::ToLanguageText("tx_bank_noManager"));
    if (manager) icon.SetSprite(manager->GetSexIcon());
}

void BankBuildMainBank::Init() {
    const BankData& site = Bank().bankArea_Main.GetData();
    txReputation.SetText(ToText(BankArea_Main::buildReputationLimit));
    txCost.SetText(UnitConverMOB(site.BuildCost()));
    txManage.SetText(UnitConverMOB(site.ChargeCost()));
    SetActive(true);
}

void BankBuildMainBank::Click() {
    SetActive(false);
    BankArea_Main& bank = Bank().bankArea_Main;
    const Player& player = Player::Instance();
    // Reputation is tested before cash, so a player short of both hears only about reputation.
    // Reaching the limit exactly is enough, and so is cash equal to the cost.
    if (player.GetReputation() < BankArea_Main::buildReputationLimit) {
        GameHintCtrl::instance->Tell(Util::ToLanguageText("tx_code_reputationNotEnough"), SoundType::ClickFail);
    } else if (player.money < bank.GetData().BuildCost()) {
        GameHintCtrl::instance->TellCashNotEnough();
    } else {
        SoundCtrl::Play(SoundType::BankCreate);
        bank.Build();
    }
}

void BankAreaDetail::Init(BankArea& pArea) {
    // Build and Seal act on this branch later, so Init must run before either button can be used.
    area = &pArea;
    const BankData& site = pArea.GetData();
    icon.SetSprite(Util::ToLanguageImg(site.icon_builded));
    txName.SetText(BranchTitle(pArea));
    txBuildCost.SetText(Util::ToLanguageText("tx_ui_bankAsset") + UnitConverMOB(site.BuildCost()));
    txMarketAmount.SetText(Util::ToLanguageText("tx_ui_marketAmount") + UnitConverMOB(site.MarketAmount()));
    txSuck.SetText(Util::ToLanguageText("tx_ui_bankSuck") + UnitConverMOB(pArea.GetSuck()));
    txSuckSpeed.SetText(Util::ToLanguageText("tx_ui_suckSpeed") +
                        Util::ToLanguageText(kSpeedWords.at(BandOf(site.rate_up, kSpeedBands))));

    // One dialog serves both states: an open site shows its deposits and the sale button, a vacant
    // one its cost and the founding button.
    const bool built = pArea.state == BankState::Builded;
    btnBuild.SetActive(!built);
    txBuildCost.SetActive(!built);
    btnSeal.SetActive(built);
    txSuck.SetActive(built);
    SetActive(true);
}

void BankAreaDetail::Build() {
    // This refusal leaves the dialog open, whereas a lack of cash closes it.
    if (GameHintCtrl::instance->RefuseInBreakdown()) return;
    SetActive(false);
    if (Player::Instance().money < area->GetData().BuildCost()) {
        GameHintCtrl::instance->TellCashNotEnough();
        return;
    }
    SoundCtrl::Play(SoundType::BankCreate);
    area->Build(true);
    DramaSeason_S1::ActSkill(DramaSeason_S1_Task::task1004);
}

void BankAreaDetail::Seal() {
    // The first refusal ends the test, so the player gets one hint even when both reasons hold.
    if (RefuseBankSale() || GameHintCtrl::instance->RefuseInBreakdown()) return;
    SoundCtrl::Play(SoundType::AddMoney);
    // Nothing is sold yet; the branch is only passed on for confirmation.
    Bank().bankSealEnsure.Init(area);
    SetActive(false);
}

void BankAreaDetail_Main::ShowTab() {
    const BankArea_Main& bank = Bank().bankArea_Main;
    txName.SetText(bank.GetTitle());
    ShowBankManager(bank.childEntity.get(), txZhangguiName, imgZhanggui);
    SetActive(true);
}

void BankAreaDetail_Main::FindHost() {
    if (GameCtrl::instance->childCtrl->RefuseWithoutAdult()) return;
    SoundCtrl::Play(SoundType::Click);
    // With a manager in place the dialog asks about replacing him and shows how he sways the risk;
    // without one it asks for a first.
    if (const auto& manager = Bank().bankArea_Main.childEntity) {
        Bank().bankChangeHost.Init(manager->name, manager->hostCoefficient_Bank);
    } else {
        Bank().bankChangeHost.TurnToChild();
    }
}

void BankAreaDetail_Main::Seal() {
    if (GameHintCtrl::instance->RefuseInBreakdown()) return;
    SoundCtrl::Play(SoundType::AddMoney);
    Bank().bankSealEnsure.Init(nullptr);
    SetActive(false);
}

void BankChangeHost::Init(const std::string& managerName, double coefficient) {
    const std::string sway = CommonTools::ValuePlusOrMinus(BankArea_Main::ManagerSway(coefficient));
    txTitle.SetText(Util::ToLanguageText("tx_code_bankExchangHostAsk", ui::Literal(managerName), sway));
    SetActive(true);
}

void BankChangeHost::TurnToChild() {
    txTitle.SetText(Util::ToLanguageText("tx_bank_chooseChild"));
    SetActive(true);
}

// No manager is appointed here. Both dialogs close and the family's children are shown, where the
// choice is made.
void BankChangeHost::OK() {
    SetActive(false);
    Bank().bankAreaDetail_Main.SetActive(false);
    GameCtrl::instance->familyCtrl->ShowChildren();
}

void BankSealEnsure::Init(BankArea* pArea) {
    bankArea = pArea;
    const BankArea_Main& bank = Bank().bankArea_Main;
    // A branch returns a share of its own build cost: 2e8 at a rate_seal of 50 gives 1e8. The main
    // bank applies its own rate to allBuildCost instead.
    const double amount = pArea ? pArea->GetData().SealMoney() : bank.allBuildCost * bank.GetData().rate_seal / 100;
    txContent.SetText(Util::ToLanguageText("tx_code_sealBankContent", pArea ? BranchTitle(*pArea) : bank.GetTitle(),
                                           UnitConverMOB(amount)));
    SetActive(true);
}

void BankSealEnsure::Seal() {
    SoundCtrl::Play(SoundType::AddMoney);
    // The handle set by Init decides what is sold, so a null one here means the main bank and not
    // an error.
    if (bankArea) {
        bankArea->Seal();
    } else {
        Bank().bankArea_Main.Seal();
    }
    SetActive(false);
}
