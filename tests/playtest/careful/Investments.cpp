// The army, the salt fields and the bank.
#include <algorithm>

#include "Strategy.h"
#include "economy/army/ArmyCtrl.h"
#include "economy/bank/BankCtrl.h"
#include "economy/salt/BBC_SalinaCtrl.h"

namespace careful {
namespace {

// The most that he stakes on one venture, as a share of his assets.
constexpr double kStakeShare = 0.6;
// What he keeps for generals, and the most he pays for one draw, as shares of the campaign's cost.
constexpr double kGeneralsShare = 0.3;
constexpr double kDrawShare = 0.05;
// A slot whose general scores 65 or more with the chosen troops is left as it is.
constexpr double kGoodGeneral = 65;

constexpr int kYearsForSaltToPay = 3;
constexpr int kYearsForABankToPay = 6;

// The gate for WageWar, WorkSaltFields and GrowBank. Once openBBC is set, a later fall in assets
// no longer closes it.
bool IsOpen() {
    return Game().showBBC && (Game().openBBC || Assets() >= GameCtrl::kInvestmentAssets);
}

// Not a mere question: when both limits hold, RaiseCash may sell levels of businesses to gather
// the stake. With 100 in cash, 500 in industry and assets of 1000, he has min(100 + 300, 600) =
// 400 to stake, so 401 is refused before anything is sold.
bool Afford(Hands& hands, double stake) {
    const double atHand = Cash() + kStakeShare * Player::Instance().GetTotalIndustryMoney();
    return stake <= std::min(atHand, kStakeShare * Assets()) && RaiseCash(hands, stake);
}

void ChooseTroops(Hands& hands, const ArmyTypeData& troops) {
    const auto& types = ArmyTypeDataDBModel::Instance().GetList();
    // The place in the database list doubles as the place of the button, so the tab must show the
    // types in the same order.
    const auto place = std::ranges::find(types, troops.ID, &ArmyTypeData::ID) - types.begin();
    hands.Try("armyFightAsk/btnTypeChoose");
    hands.Try(Format("armyTypeChooseTab/listItem/{0}/btn", place));
    hands.Try("armyTypeChooseTab/btnOK");
}

void HireGenerals(Hands& hands, const ArmyArea& area, ArmyType troops) {
    for (std::size_t place = 0; place < ArmyCampaign::kSlots; ++place) {
        const GeneralSlot& slot = area.campaign.slots[place];
        // Asked anew on every pass, since a draw can change both the general and the next price.
        // An empty slot is filled at whatever price the cash allows; the draw share limits only
        // the replacement of a weak general. For a campaign that costs 1000, that is 50 a draw.
        const auto isWorthADraw = [&] {
            return !slot.generalData || (slot.generalData->GetPropertyValue(troops) < kGoodGeneral &&
                                         slot.GetRollCost() <= kDrawShare * area.enemyData.cost);
        };
        while (isWorthADraw() && slot.GetRollCost() <= Cash()) {
            if (!hands.Try(Format("listGeneralItemUI/{0}/btnUnlock", place)) || !hands.Try("rollGeneralAsk/btnOK"))
                return;
            hands.Reach("armyFightAsk/btnBattle");  // once the general is unveiled
        }
    }
}

void BuySaltField(Hands& hands, const BBC_Salina& field) {
    hands.OpenPage("tabSalt");
    if (hands.Try(field, "btn") && hands.Try("salina_Detail/buy_Obj") && hands.Try("m_Deal/buyButton"))
        hands.ClearPopups();
}

// Works it as fast as a moderate risk allows.
void SetSaltSpeed(Hands& hands, const BBC_Salina& field) {
    constexpr int kMostRisk = 20;
    const int restingRisk = Game().bbc_salinaCtrl->GetSalinaCoalRisk() + field.GetData().risk;
    const auto& speeds = SalinaExploitStateDBModel::Instance().GetList();
    // The count serves as the number of the speed, which holds only while the table rises by risk.
    // At a resting risk of 8, rows adding 0, 5, 12 and 20 give 8, 13, 20 and 28, so three fit and
    // speed 3 is chosen. Where none fits, the slowest is still 1.
    const auto speed = std::max<std::ptrdiff_t>(
        1, std::ranges::count_if(speeds, [&](const auto& row) { return restingRisk + row.risk_K <= kMostRisk; }));
    if (speed == static_cast<int>(field.GetData().m_SalinaExploitStats)) return;
    hands.OpenPage("tabSalt");
    if (hands.Try(field, "btn")) hands.Try(Format("salina_Detail/state_0{0}_button", speed));
}

}  // namespace

// He attacks the greatest rival he can afford, with the troops that it fears most.
void WageWar(Hands& hands) {
    if (!IsOpen() || Game().armyCtrl->CheckBattling()) return;
    const ArmyArea* target = nullptr;
    // There is no break, so the last area that fits wins. It is the greatest rival as long as the
    // rows stand in rising order.
    for (const ArmyArea* area : Game().armyCtrl->listAreas.Rows()) {
        if (area->state == ArmyAreaState::Waiting && area->enemyData.fightingPeriod_max <= YearsLeft() &&
            area->enemyData.cost * (1 + kGeneralsShare) <= kStakeShare * Assets())
            target = area;
    }
    // The loop has tested the share of the assets; this also tests what is at hand and raises the
    // cash, so it must come before the payment.
    if (!target || !Afford(hands, target->enemyData.cost * (1 + kGeneralsShare))) return;
    hands.OpenPage("tabArmy");
    if (!hands.Try(*target, "btn") || !hands.Try("armyFightAsk/btnPay")) return;
    const ArmyTypeData& troops = target->ranking.Types().front();
    ChooseTroops(hands, troops);
    HireGenerals(hands, *target, troops.armyType);
    hands.Try("armyFightAsk/btnBattle");
}

void WorkSaltFields(Hands& hands) {
    if (!IsOpen()) return;
    for (const BBC_Salina* field : Game().bbc_salinaCtrl->GetList()) {
        // Unlike a war or the founding of a bank, a field is paid from spare cash, and no business
        // is sold for it.
        if (!field->WasEverBought() && YearsLeft() >= kYearsForSaltToPay &&
            field->GetBuyPrice() <= std::min(SpareCash(), kStakeShare * Assets()))
            BuySaltField(hands, *field);
        // Tested after the purchase and not as its alternative, so a field bought a moment ago
        // gets its speed in the same year.
        if (field->GetIfhasBuy() && field->GetData().m_state == SalinaStats::normal) SetSaltSpeed(hands, *field);
    }
}

void GrowBank(Hands& hands) {
    if (!IsOpen() || YearsLeft() < kYearsForABankToPay) return;
    const BankArea_Main& bank = Game().bankCtrl->bankArea_Main;
    if (bank.state != BankState::Builded) {
        if (Player::Instance().reputation < BankArea_Main::buildReputationLimit) return;
        // The main bank earns its place only with a branch, so the cash for both is raised before
        // either is built.
        if (!Afford(hands, bank.GetData().BuildCost() + bank.listArea[0].GetData().BuildCost())) return;
    }
    BuildBank(hands, SpareCash);
}

void BuildBank(Hands& hands, double (*budget)()) {
    const BankArea_Main& bank = Game().bankCtrl->bankArea_Main;
    if (bank.state != BankState::Builded) {
        hands.OpenPage("tabBank");
        if (!hands.Try("bankArea_Main/btnBuild") || !hands.Try("bankBuildMainBank/btnBuild")) return;
    }
    // The budget is a function and not a sum because each branch built lowers the cash, and the
    // next site must be measured against what is left. A site that is too dear is skipped, as a
    // later one may be cheaper.
    for (const BankArea* site : bank.listArea.Rows()) {
        if (site->state == BankState::Builded || site->GetData().BuildCost() > budget()) continue;
        hands.OpenPage("tabBank");
        if (hands.Try(*site, "btn")) hands.Try("bankAreaDetail/btnBuild");
    }
}

}  // namespace careful
