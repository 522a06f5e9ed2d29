/*
 * Runs the scenario in which an old player pays for extra years. AfterGameInit sets up wealth,
 * house, spouses and ages and rolls a board of tasks; from then on features report deeds through
 * ActSkill, which advances the matching tasks. Refine spends money on a chance to raise the
 * maximum age, with finished tasks improving the odds and the gain, and a success brings a new
 * board. The age reached is the end value.
 */
#include "seasons/scenarios/DramaSeason_S1.h"

#include "economy/house/HouseCtrl.h"
#include "engine/Random.h"
#include "family/dating/DateCtrl.h"
#include "family/home/FereCtrl.h"
#include "family/spouses/FerePersonBase.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Player.h"
#include "foundation/util/NumConverFunTool.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"
#include "life/game/HudButton.h"
#include "life/hints/GameHintCtrl.h"
#include "seasons/DramaCtrl.h"

namespace {

using enum DramaSeason_S1_Task;

constexpr double kStartMoney = 500'000'000;
constexpr int kStartHouse = 1010;
constexpr int kStartSpouses = 3;

// The first price; GetCost doubles it with each refining. The starting money pays for five (10,
// 20, 40, 80 and 160 million), which leaves 190 million against a sixth price of 320 million.
constexpr double costBase = 10'000'000;
constexpr int bingoRate_normal = 60;           // per cent
constexpr std::size_t rerollTaskCriteria = 2;  // finished tasks that make success certain
constexpr int upAge_normal = 2;
constexpr int upAge_high = 1;  // more, with every task finished

// The board has one task of each group.
const std::vector<DramaSeason_S1_Task> kTaskGroups[] = {
    {task1009, task1010, task1002, task1004}, {task1001, task1005, task1007}, {task1003, task1006, task1008}};

// Hidden while nothing is finished. With two tasks finished, a target of 2 shows (2/2) in the good
// tone and a target of 3 shows (2/3) muted.
void ShowBonus(ui::Text& line, const char* key, std::size_t finished, std::size_t target) {
    line.SetActive(finished > 0);
    line.SetText(Util::ToLanguageText(key) + Format(" <color=#c75123FF>({0}/{1})</color>", finished, target));
    line.SetTone(finished >= target ? ui::Tone::Good : ui::Tone::Muted);
}

}  // namespace

// Keeps a reference to the table row, not a copy, so the row must outlive the item.
DramaItem_S1::DramaItem_S1(ui::Node* parent, std::string name, const DramaSeasonData_S1& task)
    : Panel(parent, std::move(name)), data(task) {
    txName.SetText(Util::ToLanguageText(data.taskName));
    txContent.SetText(Util::ToLanguageText(data.taskDes));
    // A task that requires 0 deeds is finished from the start.
    objFinished.SetActive(CheckFinished());
}

void DramaItem_S1::UpCount() {
    ++count;
    objFinished.SetActive(CheckFinished());
}

void DramaSeason_S1::BeforeGameInit() {
    DramaSeasonBase::BeforeGameInit();
    dramaCtrl->tag_s1_loveHasLeastRate = true;
    dramaCtrl->tag_s1_banBet = true;
    dramaCtrl->tag_s1_banDailyEvent = true;
    dramaCtrl->tag_s1_banFere = true;
    dramaCtrl->tag_s1_banBanquet = true;
    dramaCtrl->tag_s1_gameoverDirectly = true;
}

void DramaSeason_S1::AfterGameInit() {
    DramaSeasonBase::AfterGameInit();
    Player::Instance().money = kStartMoney;
    // The result of Get is dereferenced unchecked, so kStartHouse must be an id in the house
    // table.
    GameCtrl::instance->houseCtrl->Upgrade(*HouseDataDBModel::Instance().Get(kStartHouse), false);
    GameHintCtrl::instance->ClearBanquetHint();
    MarryThree();
    SetAges(80, 85);
    SetFortune(kStartMoney);
    // The board has to exist before UpdateUI counts its finished tasks.
    RollData();
    UpdateUI();
    // Comes after SetFortune, because the introduction may name the cash.
    Introduce();
}

void DramaSeason_S1::MarryThree() {
    DateCtrl& dating = *DateCtrl::instance;
    // A copy, so that striking out candidates here leaves the dating list as it is.
    auto candidates = dating.listFactRollFere;
    // The imitator needs others to be there first.
    std::erase_if(candidates,
                  [](const auto& fere) { return fere->ID == FereId::Imitator || fere->ID == FereId::Nobody; });
    // Ends early, with fewer spouses, when the candidates run out.
    for (int married = 0; married < kStartSpouses && !candidates.empty(); ++married) {
        const auto fere = Random::Pick(candidates);
        // Taken out once drawn, so that the same person cannot be married twice.
        std::erase(candidates, fere);
        dating.MarryWithoutCourtship(fere);
    }
    dating.CreateFereItem();
    GameCtrl::instance->fereCtrl->UpdateUI();
    GameHintCtrl::instance->ClearotherInformEventList();
}

void DramaSeason_S1::NextYear() {
    const int age = GameDataController::year;
    // Tells a story at 90, 100, 110 and 120. The age is part of the text key, so a wider range
    // needs a text for each new age.
    if (age >= 90 && age <= 120 && age % 10 == 0) Narrate("tx_code_drama_s1_ageDes_" + ToText(age));
}

double DramaSeason_S1::GetEndValue() const {
    return GameDataController::year;
}

// In a life of another season the board is empty, as only AfterGameInit and Refine fill it, and
// the loop does nothing.
void DramaSeason_S1::ActSkill(DramaSeason_S1_Task task) {
    DramaSeason_S1& season = *GameCtrl::instance->dramaCtrl->dramaSeason_S1;
    for (DramaItem_S1* item : season.listItem.Rows()) {
        if (item->data.taskType != task) continue;
        item->UpCount();
        // Stays behind the match: UpdateUI writes to btnSeason, which is null until a run of this
        // season starts.
        season.UpdateUI();
    }
}

void DramaSeason_S1::RollData() {
    // The old items go together with their counts, so progress does not carry over to the new
    // board.
    listItem.Clear();
    for (const auto& group : kTaskGroups) {
        const DramaSeason_S1_Task drawn = Random::Pick(group);
        // Must loop by reference, since the items keep referring to the row that they are given.
        for (const DramaSeasonData_S1& task : DramaSeasonData_S1DBModel::Instance().GetList()) {
            if (task.taskType == drawn) listItem.Add(task);
        }
    }
}

void DramaSeason_S1::Refine() {
    if (!Pay(GetCost())) return;
    // Counted before the outcome is known, so a failure raises the next price as well, and a
    // success does not bring it down again.
    ++roundCount;
    // Both are worked out before RollData replaces the board that they are read from.
    const bool certain = GetFinishCount() >= rerollTaskCriteria;
    const bool allFinished = GetFinishCount() >= listItem.Size();

    if (Random::Range(0, 100) < (certain ? 100 : bingoRate_normal)) {
        // Gives 2 years, or 3 when the whole board is finished, so a maximum age of 85 becomes 87
        // or 88. The current age is passed on unchanged.
        const int years = upAge_normal + (allFinished ? upAge_high : 0);
        SetAges(GameDataController::year, Player::Instance().year_Max + years);
        std::string message = Util::ToLanguageText("tx_code_refineSucceed", years);
        const std::string thanks = Util::ToLanguageText("tx_code_dramaTaskFinish_s1");
        if (certain) message += "\n" + Util::ToLanguageText("tx_code_dramaReward_S1_1") + thanks;
        if (allFinished) message += "\n" + Util::ToLanguageText("tx_code_dramaReward_S1_2") + thanks;
        GameHintCtrl::instance->Tell(message, SoundType::Achievement);
        RollData();
    } else {
        // A failure leaves the board alone, so the finished tasks still count for the next try.
        GameHintCtrl::instance->Tell(Util::ToLanguageText("tx_code_refineRegret"), SoundType::ClickFail);
    }
    UpdateUI();
}

double DramaSeason_S1::GetCost() const {
    // Multiplies costBase by two to the power of roundCount.
    return std::ldexp(costBase, roundCount);
}

std::size_t DramaSeason_S1::GetFinishCount() const {
    return static_cast<std::size_t>(std::ranges::count_if(listItem.Rows(), &DramaItem_S1::CheckFinished));
}

void DramaSeason_S1::UpdateUI() {
    const std::size_t finished = GetFinishCount();
    // Takes the place of the two bonus lines, which ShowBonus hides while nothing is finished.
    txBoundary.SetActive(finished == 0);
    ShowBonus(txBoundary1, "tx_code_dramaReward_S1_1", finished, rerollTaskCriteria);
    ShowBonus(txBoundary2, "tx_code_dramaReward_S1_2", finished, listItem.Size());
    txCost.SetText(Util::ToLanguageText("tx_code_refineCost") + NumConverFunTool::UnitConverMOB(GetCost()));
    btnSeason->button.SetText(Util::ToLanguageText("tx_code_dramaTopValue_S1", finished));
}
