/*
 * Plays whole lives in a loop and sums them up. Each life is started from the main menu, then
 * every year runs the career's habits through Hands and taps on to the next, until the button that
 * marks the end appears. PlayLife gathers the outcome of one life, and Figures condenses them all
 * into one line for the session's progress. A profile that still has its guides ahead is prepared
 * first, and nothing is played before the restart that this asks for.
 */
#include "CarefulPlayer.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>

#include "../Fields.h"
#include "../Session.h"
#include "Search.h"
#include "Strategy.h"
#include "economy/market/GoodsData.h"
#include "economy/market/GoodsItem_Pack.h"
#include "economy/market/GoodsShop.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "heirlooms/talents/TalentCtrl.h"
#include "ranked/grade/QualifyCtrl.h"
#include "ranked/race/QualifyPKMsg.h"
#include "ranked/race/QualifyPerson.h"
#include "seasons/DramaCtrl.h"

using namespace careful;

namespace {

constexpr double kDaySeconds = 24 * 60 * 60;
constexpr int kYoungAge = 25;  // where what a life brings from the last one shows first
// What opens ranked play, and the scenarios.
constexpr auto kFirstFiveTalents = R"([{"leafID":1001,"curLevel":1},{"leafID":1002,"curLevel":1},
    {"leafID":1005,"curLevel":1},{"leafID":1006,"curLevel":1},{"leafID":1009,"curLevel":1}])";
constexpr auto kGoldPoints = "240";

struct Life {
    double result = 0;  // the final fortune, or what the scenario is judged by
    int place = 0;      // in a race
    int stranded = 0;   // the most years in a row that a good he held was off the market
    int losses = 0;     // times that high spirits cost him a fifth of his cash
    double young = 0;   // his fortune at 25
};

// How long each good that he holds has been off the market.
class Stranding {
public:
    // Meant to be called once a year. A good that is off the market for three looks counts 1, 2,
    // 3, and falls to 0 when it is back.
    void Look() {
        std::map<int, int> runs;
        for (const auto& stack : Player::Instance().GetPackItems()) {
            const int id = stack->data->ID;
            // Reads last year's count and writes this year's into another map, so two stacks of
            // the same good add one year, not two.
            runs[id] = GoodsShop::IsOnMarket(*stack->data) ? 0 : runs_[id] + 1;
            longest_ = std::max(longest_, runs[id]);
        }
        // Goods that he no longer holds are missing from the new map, so their count starts afresh
        // if he buys them again.
        runs_ = std::move(runs);
    }
    int Longest() const { return longest_; }

private:
    std::map<int, int> runs_;
    int longest_ = 0;
};

// The guides want their own taps, so he starts as a player who is past them.
void SkipGuides(const Career& career) {
    // These are stored fields, written as text; they take effect with the restart that the caller
    // requests.
    SetField("name", "沈万三");
    SetField("tag_FirstTimeIn", "false");
    SetField("allRound", "2");
    SetField("pref.talent_guid", "1");
    const bool playsScenario = career.scenario != Drama_Season::None;
    if (career.races || playsScenario) SetField("talentSave.allLeaves", kFirstFiveTalents);
    if (playsScenario) SetField("m_CurQualifyingMsg.curIntegral", kGoldPoints);
}

void PlayYear(Hands& hands, const Career& career) {
    // In such a year no habit runs, and PlayLife just taps on.
    if (Player::Instance().moodState == MoodState::Boom || Game().tag_sureRetire) return;
    for (const Career::Habit habit : career.habits) {
        habit(hands);
        // A habit may leave popups behind, and the next one expects the life's pages to be free.
        hands.ClearPopups();
    }
}

// Buys the cheapest levels first.
void Learn(Hands& hands) {
    hands.Tap("main/btnTalent");
    // Buys one level per round and lists the leaves anew, since a purchase changes the costs and
    // what can be afforded.
    while (TalentCtrl::Instance().HasAffordableLeaf()) {
        // Sorted by cost, so the first entry is the cheapest; a multimap also keeps leaves that
        // cost the same.
        std::multimap<double, std::string> leavesByCost;
        int row = 0;
        for (const auto& [id, leaves] : TalentCtrl::Instance().dicTree) {
            for (std::size_t i = 0; i < leaves.size(); ++i) {
                if (leaves[i]->CanUpGrade())
                    leavesByCost.emplace(leaves[i]->NextCost(), Format("trees/{0}/leaves/{1}/btn", row, i));
            }
            // Counts the trees in the order of the map, because the button's path wants a position
            // and not the tree's id.
            ++row;
        }
        // Waits until either the talent page or the main menu is in reach; the next line opens the
        // page in the second case and does nothing in the first.
        hands.Reach("talentShow/btnClose", "main/btnTalent");
        hands.Try("main/btnTalent");
        hands.Tap(leavesByCost.begin()->second);
        hands.Tap("talentUpGradeTab/btnUpGrade");
    }
}

// Returns the button that shows that the life is over.
std::string_view StartLife(Hands& hands, const Career& career) {
    hands.Reach("main/btnStart");
    if (career.races) {
        // Points won in an earlier race would raise the level, so they are wiped before each
        // start.
        QualifyCtrl::Instance().curIntegral = 0;
        QualifyCtrl::Instance().UpdateLocalQualifyingMsg();
        hands.Tap("main/btnQualify");
        hands.Tap("ranked/btnStart");
        return "settlement/btnOK";
    }
    if (career.scenario != Drama_Season::None) {
        hands.Tap("main/btnDrama");
        hands.Tap("scenarios/btnStart");
        return "dramaRanklist/btnLeave";
    }
    hands.Tap("main/btnStart");
    return "gameOver/Ok_Button";
}

Life PlayLife(Session& session, Hands& hands, const Career& career) {
    Life life;
    // The views returned by StartLife point to string literals, so they outlive the call.
    const std::string_view end = StartLife(hands, career);
    // The count in Hands runs on over all lives, so this life's losses are the difference: 7 at
    // the end less 5 here makes 2.
    const int sightings = hands.Sightings();
    std::optional<int> firstYear;
    Stranding stranding;
    // Reach is true while another year can be played and false once the end button shows, which
    // closes the life.
    while (hands.Reach("game/btnNextYear", end)) {
        if (!firstYear) firstYear = GameDataController::year;
        // Looks before the habits run, so a good sold this year still counts for the years in
        // which it was stuck.
        stranding.Look();
        if (GameDataController::year == kYoungAge) life.young = Assets();
        PlayYear(hands, career);
        if (career.searches) search::SearchThisYear(session, hands, *firstYear);
        hands.Tap("game/btnNextYear");
    }
    // The results are read while the closing page is still up, before the tap on the end button
    // leaves it.
    life.result =
        career.scenario == Drama_Season::None ? Player::Instance().gameOverMoney : Game().dramaCtrl->GetEndValue();
    if (career.races) life.place = Game().qualifyPKMsg->GetPlayerPerson().rankNum;
    life.stranded = stranding.Longest();
    life.losses = hands.Sightings() - sightings;
    hands.Tap(end);
    if (career.learns) Learn(hands);
    return life;
}

// Needs at least one life, since it reads the first and last of them. Takes its own copy because
// it sorts the list twice.
std::string Figures(std::vector<Life> lives, const Career& career) {
    std::ranges::sort(lives, {}, &Life::stranded);
    // Must be read before the next sort changes the order. With 40 lives the index is 40 * 95 /
    // 100 = 38, the second longest stranding.
    const int stranded = lives[lives.size() * 95 / 100].stranded;
    std::ranges::sort(lives, {}, &Life::result);
    // Relies on the order by result. The index rounds down and, for a percentage below 100, stays
    // inside the list: of 15 lives, the median is number 7 counted from 0.
    const auto percentile = [&](std::size_t percent) { return lives[lives.size() * percent / 100].result; };
    std::ostringstream figures;
    figures.precision(3);
    if (career.races) figures << "wins=" << std::ranges::count(lives, 1, &Life::place) << ' ';
    int losses = 0;
    for (const Life& life : lives) losses += life.losses;
    figures << "stranded_p95=" << stranded << " mood_losses=" << losses << ' ';
    if (career.searches) figures << search::Figures() << ' ';
    figures << "least=" << lives.front().result << " most=" << lives.back().result << " p10=" << percentile(10)
            << " median=" << percentile(50) << " p90=" << percentile(90);
    return figures.str();
}

}  // namespace

void PlayCarefully(Session& session, const Career& career, int lives) {
    // Set on every call, so a career without that habit does not keep the setting of an earlier
    // one.
    HoldCashForBargains(std::ranges::find(career.habits, &BuyCheapGoods) != career.habits.end());
    Hands hands(session);
    hands.Watch("moodEvent/objElated");
    hands.Reach("main/btnStart");
    // On a fresh profile the call ends here without playing a life.
    if (PlayerPrfsTools::PlayData.tag_FirstTimeIn) {
        SkipGuides(career);
        session.GetProgress().restartWanted = true;
        return;
    }
    std::vector<Life> played;
    while (std::ssize(played) < lives) {
        // The first jump leads to the scenario's own day, each later one a week on to the same
        // weekday: a scenario numbered 3 jumps 2 days, then 7 before each further life.
        if (career.scenario != Drama_Season::None) {
            // The clock starts on the first scenario's weekday, and the others follow in order.
            session.JumpClock(kDaySeconds * (played.empty() ? static_cast<int>(career.scenario) - 1 : 7));
            session.Wait(2);
        }
        // The reference is used only until the next round, when the vector may grow and move its
        // elements.
        const Life& life = played.emplace_back(PlayLife(session, hands, career));
        std::cout << "life=" << played.size() << " result=" << life.result << " place=" << life.place
                  << " at25=" << life.young << " talent_level=" << TalentCtrl::Instance().GetTalentAllLv()
                  << " stranded=" << life.stranded << " mood_losses=" << life.losses << std::endl;
    }
    auto& figures = session.GetProgress().figures;
    // Cut to one less than the array's size, so the last element is never overwritten.
    if (!played.empty()) (" " + Figures(played, career)).copy(figures.data(), figures.size() - 1);
}
