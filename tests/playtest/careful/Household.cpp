// Mood, house, spouses and children.
#include <algorithm>
#include <optional>
#include <utility>

#include "Strategy.h"
#include "economy/house/HouseCtrl.h"
#include "economy/house/HouseData.h"
#include "economy/industry/Industry_Type_pf.h"
#include "family/children/ChildCtrl.h"
#include "family/children/ChildEntity.h"
#include "family/dating/DateCtrl.h"
#include "family/dating/DateItem.h"
#include "family/entertainment/EntertainBase.h"
#include "family/spouses/FerePersonBase.h"
#include "support/Screen.h"

namespace careful {
namespace {

constexpr int kMostPastimesInAYear = 3;  // a talk or a drink moves the mood by 10 to 30

// The most that he spends on one of these, as a share of his assets.
constexpr double kHouseShare = 0.12;
constexpr double kTrifleShare = 0.01;

constexpr int kLastAgeForChildren = 45;
constexpr double kAbleManager = 600;

bool IsTrifle(double price) {
    return price <= std::min(Cash(), kTrifleShare * Assets());
}

const DateItem* WillingCandidate() {
    for (const DateItem* item : DateCtrl::instance->GetShowFere()) {
        const FerePersonBase& fere = *item->fereData;
        const bool costsTooMuch = fere.ID == FereId::FoxSpirit || fere.ID == FereId::Imitator;  // years, or the others
        if (!costsTooMuch && fere.MarryCondition() && IsTrifle(fere.AssociateCost())) return item;
    }
    return nullptr;
}

// Its row among the open businesses.
std::optional<int> BusinessFor(const ChildEntity& child) {
    std::optional<int> best;
    int row = 0;
    for (const auto& plot : Player::Instance().GetIndustryList()) {
        if (plot->state != IndustryState::Open) continue;
        const IndustryData& business = *plot->GetData();
        if (!business.childEntity && child.GetValue(business.industryType) >= kAbleManager) best = row;
        ++row;
    }
    return best;
}

bool TapInChildsRow(Hands& hands, std::size_t place, const std::string& button) {
    hands.OpenPage("tabFamily");
    hands.Try("tabChildren");
    const std::string row = Format("childShow/rows/{0}/", place);
    return hands.Try(row + button) || (hands.Try(row + "btn") && hands.Try(row + button));
}

}  // namespace

// While the top bar warns that a mood event can strike, he drinks if he is low and talks if he is elated.
void SteadyMood(Hands& hands) {
    const auto warned = [] { return screen::FindVisible("game/objMoodWarn") != nullptr; };
    for (int visit = 0; visit < kMostPastimesInAYear && warned(); ++visit) {
        if (!IsTrifle(EntertainBase::Get().CalcuteTalkCost(Player::Instance().entertainCount))) return;
        hands.OpenPage("tabEntertain");
        if (hands.Try(Player::Instance().mood < Player::initMood ? "btnDrink" : "btnTalk")) hands.Try("btnCost");
    }
}

// The last house on offer is the merchant's branch.
void MoveHouse(Hands& hands) {
    HouseCtrl& home = *Game().houseCtrl;
    std::vector<const HouseData*> offers = home.curHouse->Sons();
    std::erase_if(offers, [](const HouseData* house) { return house->tag_hookLock; });
    if (offers.empty() || offers.back()->GetDiscountPrice() > std::min(SpareCash(), kHouseShare * Assets())) return;
    hands.OpenPage("tabFamily");
    hands.Try("tabHouse");
    if (hands.Try("houseCtrl/btnUpgrade") && home.houseUpdate.IsVisible())
        hands.Try(*home.houseUpdate.tfContent.Rows().back(), "up_Btn");
}

void Court(Hands& hands) {
    if (std::cmp_greater_equal(Player::Instance().listFere.size(), Game().houseCtrl->curHouse->FereLimit())) return;
    if (!WillingCandidate() && IsTrifle(DateCtrl::instance->GetSpendMoney())) {
        hands.OpenPage("tabDating");
        if (hands.Try("btnRoll")) hands.Try("objRollFereAskTab/btnOK");
    }
    const DateItem* candidate = WillingCandidate();
    if (!candidate) return;
    hands.OpenPage("tabDating");
    hands.Try(*candidate, "btn");
    while (hands.Try("btnAssociate")) {
    }  // until the wedding, or a refusal, covers it
}

void HaveChildren(Hands& hands) {
    if (GameDataController::year > kLastAgeForChildren || Player::Instance().listFere.empty()) return;
    if (std::cmp_greater_equal(Game().childCtrl->allChild.size(), Game().houseCtrl->curHouse->ChildLimit())) return;
    hands.OpenPage("tabFamily");
    hands.Try("tabSpouses");
    hands.Try("listFereItem/0/btn");
    hands.Try("btnLove");
    hands.ClearPopups();
    hands.Try("fereMsg/btnBack");
}

void SchoolChildren(Hands& hands) {
    const auto& options = GrowUpDataDBModel::Instance().GetList();
    const auto affordable = std::ranges::count_if(options, [](const auto& row) { return IsTrifle(2 * row.cost); });
    const auto& children = Game().childCtrl->allChild;
    for (std::size_t place = 0; place < children.size(); ++place) {
        const ChildEntity& child = *children[place];
        if (child.lifeMode != ChildLifeMode::GrowUp || std::cmp_greater_equal(child.growUpType + 1, affordable))
            continue;
        TapInChildsRow(hands, place, Format("listTg/{0}/btn", affordable - 1));
    }
}

// A child who comes of age is sent to work, and called to a business once there is one that it would run well.
void AppointManagers(Hands& hands) {
    const auto& children = Game().childCtrl->allChild;
    for (std::size_t place = 0; place < children.size(); ++place) {
        const ChildEntity& child = *children[place];
        if (child.lifeMode == ChildLifeMode::GrowUp || child.hostData_industry) continue;
        const std::optional<int> row = BusinessFor(child);
        if (!row) continue;
        if (TapInChildsRow(hands, place, "btnCallHome")) hands.Try("childBeBackAsk/btnOK");
        if (TapInChildsRow(hands, place, "btnHost")) hands.Try(Format("industries/{0}/btnChoose", *row));
    }
}

}  // namespace careful
