#include "Search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <vector>

#include "../Session.h"
#include "Strategy.h"
#include "economy/bank/BankCtrl.h"
#include "economy/house/HouseCtrl.h"
#include "economy/industry/IndustryCtrl.h"
#include "economy/industry/IndustryData.h"
#include "economy/industry/Industry_Type_pf.h"
#include "economy/market/GoodsData.h"
#include "economy/market/GoodsItem_Pack.h"
#include "economy/market/GoodsShop.h"
#include "economy/salt/BBC_SalinaCtrl.h"
#include "family/entertainment/EntertainBase.h"
#include "support/Screen.h"

namespace search {
namespace {

using namespace careful;

// Where in the life he searches, as shares of its years.
constexpr std::array kStages{0.1, 0.5, 0.9};
constexpr int kRunsPerYear = 150;
constexpr int kLongestRun = 8;
constexpr int kPairsPerYear = 200;
constexpr int kRepeats = 2;
// In per cent. A bet pays twice the stake, so better odds would make money on the whole.
constexpr double kEvenOdds = 50;
// Sums of money are whole, but a share of a profit need not be.
constexpr double kTolerance = 1;
// A house sold returns half of what the moves cost.
constexpr double kHouseSaleShare = 0.5;

// What nobody should tap here: the end of the year or of the life, the way out of it, and whatever pays with a video,
// a ticket or a diamond.
constexpr std::string_view kForbidden[] = {"btnNextYear", "AD",         "Ad_",         "ad_",    "Video",  "video",
                                           "Diamond",     "diamond",    "Ticket",      "ticket", "Retire", "retire",
                                           "btnMenu",     "btnRestart", "btnBackMain", "Store",  "store"};

struct Action {
    std::string path;
    double value = 0;  // the slider's, or the place of the text typed

    bool operator==(const Action&) const = default;
};

struct Tally {
    long states = 0;
    long runs = 0;
    long taps = 0;
    long pairs = 0;     // of runs that moved the cash, tried one after the other
    long gains = 0;     // runs after which he was worth more
    long fairBets = 0;  // runs that paid every time, by winning bets at even odds or worse
    long flagged = 0;
    std::set<std::string> tapped;  // every control used
};

Tally& Found() {
    static Tally tally;
    return tally;
}

std::mt19937_64& Dice() {
    static std::mt19937_64 dice(20261228);
    return dice;
}

constexpr const char* kThingsToType[] = {"1", "10", "100", "99999"};

// Cash, and what he holds as the game would pay for it if he sold it now. What cannot be sold counts for nothing.
double Worth() {
    Player& player = Player::Instance();
    double worth = player.money;
    for (const auto& stack : player.GetPackItems()) {
        if (!GoodsShop::IsOnMarket(*stack->data)) continue;
        worth += SaleQuote(stack->count, static_cast<double>(stack->data->currentPrice), stack->perPrice,
                           player.SaleBonusRate())
                     .proceeds;
    }
    for (const auto& plot : IndustryCtrl::GetIndustryList()) {
        if (const IndustryData* business = plot->GetData()) worth += business->GetSaleMoney();
    }
    for (const BBC_Salina* field : Game().bbc_salinaCtrl->GetList()) {
        if (field->GetIfhasBuy()) worth += static_cast<double>(field->GetData().coalMine_value);
    }
    worth += kHouseSaleShare * Game().houseCtrl->GetTotalMoney();
    const BankArea_Main& bank = Game().bankCtrl->bankArea_Main;
    if (bank.state == BankState::Builded) worth += bank.allBuildCost * bank.GetData().rate_seal / 100;
    return worth;
}

bool IsAllowed(const ui::Control& control) {
    const std::string path = control.Path();
    return std::ranges::none_of(kForbidden, [&](std::string_view word) { return path.find(word) != path.npos; });
}

std::vector<ui::Control*> Choices() {
    std::vector<ui::Control*> controls = screen::UsableControls();
    std::erase_if(controls, [](const ui::Control* control) { return !IsAllowed(*control); });
    return controls;
}

void Use(Session& session, ui::Control& control, double value) {
    if (auto* button = dynamic_cast<ui::Button*>(&control)) {
        session.Tap(*button);
    } else if (auto* slider = dynamic_cast<ui::Slider*>(&control)) {
        const ui::Look& look = slider->GetLook();
        session.Slide(*slider, look.from + (look.to - look.from) * value / 4);
    } else if (auto* field = dynamic_cast<ui::InputField*>(&control)) {
        session.Type(*field, kThingsToType[static_cast<std::size_t>(value)]);
    }
    ++Found().taps;
}

// Closing leads back to where he came from, so he does it less often than anything else.
ui::Control& Choose(const std::vector<ui::Control*>& controls) {
    constexpr double kClosingWeight = 0.2;
    std::vector<double> weights;
    for (const ui::Control* control : controls) weights.push_back(control->Name() == "btnClose" ? kClosingWeight : 1);
    return *controls[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(Dice())];
}

std::vector<Action> RunAtRandom(Session& session) {
    std::vector<Action> run;
    const auto length = std::uniform_int_distribution<int>(1, kLongestRun)(Dice());
    for (int tap = 0; tap < length; ++tap) {
        const std::vector<ui::Control*> controls = Choices();
        if (controls.empty()) break;
        ui::Control& control = Choose(controls);
        const Action action{control.Path(), static_cast<double>(Dice()() % 4)};
        Found().tapped.insert(action.path);
        Use(session, control, action.value);
        run.push_back(action);
    }
    return run;
}

// In per cent: a draw of 0 to 99 wins up to the sum.
double BetOdds() {
    const Player& player = Player::Instance();
    return std::min(100.0, EntertainBase::Get().betRate + player.gamblingRate + player.adjFere_2005 + 1);
}

// Every run begins there, so that it can be repeated.
void FromTheMarket(Hands& hands) {
    hands.ClearPopups();
    hands.OpenPage("tabMarket");
}

// A run of taps in parts, each begun from the market.
using Run = std::vector<std::vector<Action>>;

bool IsBet(const Run& run) {
    return std::ranges::any_of(run, [](const std::vector<Action>& part) {
        return std::ranges::any_of(part,
                                   [](const Action& action) { return action.path.ends_with("m_BetCtrl/btnCost"); });
    });
}

// False if a control of the part cannot be used when its turn comes.
bool Repeat(Session& session, const std::vector<Action>& part) {
    for (const Action& action : part) {
        const std::vector<ui::Control*> controls = Choices();
        const auto control = std::ranges::find(controls, action.path, &ui::Control::Path);
        if (control == controls.end()) return false;
        Use(session, **control, action.value);
    }
    return true;
}

// The change of his worth, or nothing if the run could not be repeated.
std::optional<double> Repeat(Session& session, Hands& hands, const Run& run) {
    hands.ClearPopups();
    const double before = Worth();
    for (const std::vector<Action>& part : run) {
        FromTheMarket(hands);
        if (!Repeat(session, part)) return std::nullopt;
    }
    return Worth() - before;
}

std::string Describe(const Run& run) {
    std::ostringstream text;
    for (const std::vector<Action>& part : run) {
        text << "\n   from the market:";
        for (const Action& action : part) text << "\n    " << action.path << ' ' << action.value;
    }
    return text.str();
}

// A run that paid is repeated; if it pays every time, it is an error.
void Judge(Session& session, Hands& hands, const Run& run, double before, double gain) {
    Tally& tally = Found();
    if (gain <= kTolerance) return;
    ++tally.gains;
    if (std::getenv("LEDGER_SEARCH_GAINS")) std::cerr << "gain " << gain << Describe(run) << '\n';
    std::vector<double> gains{gain};
    while (std::ssize(gains) <= kRepeats) {
        const std::optional<double> again = Repeat(session, hands, run);
        if (!again || *again <= kTolerance) return;
        gains.push_back(*again);
    }
    if (IsBet(run) && BetOdds() <= kEvenOdds) {
        ++tally.fairBets;
        return;
    }
    ++tally.flagged;
    std::ostringstream found;
    found << "money from nothing at age " << GameDataController::year << ", worth " << before;
    if (IsBet(run)) found << ", a bet winning at " << BetOdds() << '%';
    found << ", gains";
    for (const double each : gains) found << ' ' << each;
    session.ReportError(found.str() + Describe(run));
}

// Runs that paid for something, and runs that sold something, to be tried one after the other.
struct Deals {
    void Add(std::vector<Action> run, double cashMoved) {
        if (cashMoved == 0) return;
        auto& side = cashMoved < 0 ? purchases : sales;
        if (std::ranges::find(side, run) == side.end()) side.push_back(std::move(run));
    }

    // Each purchase with each sale, in both orders, shuffled.
    std::vector<Run> Pairs() const {
        std::vector<Run> pairs;
        for (const auto& purchase : purchases) {
            for (const auto& sale : sales) {
                pairs.push_back({purchase, sale});
                pairs.push_back({sale, purchase});
            }
        }
        std::ranges::shuffle(pairs, Dice());
        return pairs;
    }

    std::vector<std::vector<Action>> purchases;
    std::vector<std::vector<Action>> sales;
};

void Search(Session& session, Hands& hands) {
    Tally& tally = Found();
    ++tally.states;
    Deals deals;
    for (int run = 0; run < kRunsPerYear; ++run) {
        FromTheMarket(hands);
        const double before = Worth();
        const double cash = Cash();
        std::vector<Action> taps = RunAtRandom(session);
        ++tally.runs;
        const double gain = Worth() - before;
        deals.Add(taps, Cash() - cash);
        Judge(session, hands, {std::move(taps)}, before, gain);
    }
    std::vector<Run> pairs = deals.Pairs();
    if (std::ssize(pairs) > kPairsPerYear) pairs.resize(kPairsPerYear);
    for (const Run& run : pairs) {
        const double before = Worth();
        const std::optional<double> gain = Repeat(session, hands, run);
        if (!gain) continue;
        ++tally.pairs;
        Judge(session, hands, run, before, *gain);
    }
}

}  // namespace

void SearchThisYear(Session& session, Hands& hands, int firstYear) {
    const int lastYear = Player::Instance().year_Max;
    const int year = GameDataController::year;
    for (const double stage : kStages) {
        if (year == firstYear + static_cast<int>(std::lround(stage * (lastYear - firstYear)))) {
            Search(session, hands);
            return;
        }
    }
}

std::string Figures() {
    const Tally& tally = Found();
    std::ostringstream figures;
    figures << "states=" << tally.states << " runs=" << tally.runs << " search_taps=" << tally.taps
            << " pairs=" << tally.pairs << " controls=" << tally.tapped.size() << " gains=" << tally.gains
            << " fair_bets=" << tally.fairBets << " flagged=" << tally.flagged;
    return figures.str();
}

}  // namespace search
