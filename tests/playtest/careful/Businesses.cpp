// Building and upgrading businesses, and buying land for more.
#include <algorithm>

#include "Strategy.h"
#include "economy/industry/IndustryCtrl.h"
#include "economy/industry/IndustryData.h"
#include "economy/industry/Industry_Type_pf.h"

namespace careful {
namespace {

// With fewer years than this left, BuyLand buys nothing.
constexpr int kYearsForLandToPay = 6;

// The business for which `measure` is least, of those for which it is not 0.
template <typename Measure>
Industry_Type_pf* PlotWithLeast(Measure measure) {
    // Stays null when no open plot has a measure other than 0, which is how the loops of Upgrade
    // and RaiseCash learn that nothing is left to do.
    Industry_Type_pf* best = nullptr;
    for (const auto& plot : IndustryCtrl::GetIndustryList()) {
        // The state is tested first because plots without a business have no data to measure.
        if (plot->state != IndustryState::Open || measure(*plot->GetData()) == 0) continue;
        if (!best || measure(*plot->GetData()) < measure(*best->GetData())) best = &*plot;
    }
    return best;
}

// The 0 marks a business that cannot be upgraded now, since PlotWithLeast passes over a measure of
// 0.
double UpgradeCost(const IndustryData& business) {
    return business.HasUsedYearsUps() || business.cur_level >= business.level_Max ? 0 : business.GetUpCost();
}

void Upgrade(Hands& hands) {
    while (Industry_Type_pf* plot = PlotWithLeast(UpgradeCost)) {
        // This is the cheapest upgrade of all, so if it is too dear, no other needs a look.
        if (plot->GetData()->GetUpCost() > SpareCash()) return;
        hands.OpenPage("tabCompany");
        // A refused tap ends the year's upgrades; going on would pick the same plot again and loop
        // forever.
        if (!hands.Try(*plot, "up_Obj") || !hands.Try("up_Button")) return;
    }
}

const IndustryData* CheapestUnbuiltKind() {
    const IndustryData* cheapest = nullptr;
    for (const IndustryData& kind : IndustryDataDBModel::Instance().GetList()) {
        // A level above 0 means that he already runs a business of this kind.
        if (!kind.tag_show || IndustryCtrl::GetIndustryLevel(kind.ID) > 0) continue;
        if (!cheapest || kind.price < cheapest->price) cheapest = &kind;
    }
    return cheapest;
}

bool HasEmptyPlot() {
    return std::ranges::any_of(IndustryCtrl::GetIndustryList(), [](const auto& plot) { return !plot->GetData(); });
}

// Land is no asset, so it must leave as much again to put to work.
void BuyLand(Hands& hands, const IndustryData& kind) {
    const auto& prices = LandCostDBModel::Instance().GetList();
    const auto owned = static_cast<std::size_t>(IndustryCtrl::GetLandCount());
    // The number of plots owned is also the index of the next price, so owning as many as there
    // are prices means that no land is left to buy.
    if (owned >= prices.size() || YearsLeft() < kYearsForLandToPay) return;
    // With land at 300 and a business at 500 he needs 2 * 300 + 500 = 1100 to spare.
    if (2 * static_cast<double>(prices[owned].costPrice) + kind.price > SpareCash()) return;
    hands.OpenPage("tabCompany");
    if (hands.Try("unlock_btn")) hands.Try("m_BuyLand_ctrl/btnBuy");
}

void Build(Hands& hands) {
    const IndustryData* kind = CheapestUnbuiltKind();
    if (!kind || kind->price > SpareCash()) return;
    if (!HasEmptyPlot()) BuyLand(hands, *kind);
    // Asked again, because BuyLand may have declined or its taps may have failed.
    if (!HasEmptyPlot()) return;
    hands.OpenPage("tabCompany");
    // The kind points into the list's own storage, so the difference of the pointers is its row in
    // the chooser.
    const auto row = kind - IndustryDataDBModel::Instance().GetList().data();
    if (hands.Try("tf_Content/btnChoose") && hands.Try(Format("m_Choose_Item/{0}/choose_Btn", row)))
        hands.Try("m_Choose_ctrl/btnBuild");
}

}  // namespace

// Building comes first, so a new business has the first claim on spare cash and upgrades get what
// remains.
void GrowBusinesses(Hands& hands) {
    Build(hands);
    Upgrade(hands);
}

// Sells one business per round until the cash suffices. The earnings are negated so that the least
// measure is the largest sum: of 300 and 500, -500 wins. False can come after some sales, when the
// rest bring nothing or a tap is refused.
bool RaiseCash(Hands& hands, double amount) {
    while (Cash() < amount) {
        Industry_Type_pf* plot = PlotWithLeast([](const IndustryData& business) { return -business.GetDownEarn(); });
        if (!plot) return false;
        hands.OpenPage("tabCompany");
        if (!hands.Try(*plot, "btnDetail") || !hands.Try("industryDetail/btnSeal") || !hands.Try("down_Button"))
            return false;
    }
    return true;
}

}  // namespace careful
