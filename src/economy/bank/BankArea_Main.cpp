/*
 * Runs the main bank and settles each year for all its branches. NextYear takes the running costs,
 * draws whether a storm strikes, works out the result from the deposits and passes it to
 * SettleYear, which books a gain, raises tag_breakUpWarning for a loss the player can still bear,
 * or breaks the bank up. After a warning the loss waits in finalEearning until PayDeficit books
 * it. Branches report through OnBranchBuilt and OnBranchSold, which keep the cost totals in step.
 */
#include "economy/bank/BankArea_Main.h"

#include <algorithm>
#include <array>
#include <utility>

#include "economy/Bands.h"
#include "economy/bank/BankCtrl.h"
#include "engine/Random.h"
#include "family/children/ChildEntity.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Player.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/CommonTools.h"
#include "foundation/util/NumConverFunTool.h"
#include "foundation/util/Util.h"
#include "honours/HonourIds.h"
#include "honours/achievements/AchievementCtrl.h"
#include "honours/achievements/AchievementData.h"
#include "honours/missions/DailyMissionState.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "seasons/DramaCtrl.h"
#include "seasons/scenarios/DramaSeason_S2.h"
#include "seasons/scenarios/DramaSeason_S3.h"

using NumConverFunTool::UnitConverMOB;

namespace {
// In percent.
constexpr float kMostRisk = 100;
constexpr float rate_financialRiskMin = -4;
constexpr float rate_financialRiskMax = 5;
constexpr float rate_badDebtMin = 1;
constexpr float rate_badDebtMax = 2.4f;
constexpr double rate_loan = 0.6;
constexpr std::array kRiskBands{6.0f, 11.0f, 16.0f, 20.0f};

constexpr float kManagerSway = 0.6f;
constexpr int kStormInterval = 2;

constexpr int mood_earn = 5;
constexpr int mood_metStormDes = -10;
constexpr int mood_metStormDes_further = -20;

void FileSummaryLine(const std::string& text, double income, std::string_view labelKey) {
    GameHintCtrl::instance->RecordBBC({text, income}, BBCState::Bank, Util::ToLanguageText(labelKey));
}
}  // namespace

// A coefficient of 0.5 gives 1 - 0.6 * 0.5 = 0.7, so the manager takes 30 percent off the risk.
float BankArea_Main::ManagerRiskFactor(double coefficient) {
    return 1 - kManagerSway * static_cast<float>(coefficient);
}

double BankArea_Main::ManagerSway(double coefficient) {
    // The factor's change in percent, to one decimal: 0.7 becomes -30.
    return Round((static_cast<double>(ManagerRiskFactor(coefficient)) - 1) * 1000) / 10;
}

float BankArea_Main::ManagedRisk(float risk, double coefficient) {
    return std::clamp(risk * ManagerRiskFactor(coefficient), kLeastRisk, kMostRisk);
}

double BankArea_Main::YearResult(double deposits, double badDebt) {
    // Deposits of 1,000,000 earn 6,000 without bad debt. At 1 percent of bad debt they earn 5,940
    // and lose 10,000, a result of -4,060.
    return (1 - badDebt) * deposits * rate_loan / 100 - deposits * badDebt;
}

void BankArea_Main::Init() {
    name = CommonTools::GetBankName();
    listArea.Clear();
    for (const BankData& row : BankDataDBModel::Instance().GetList()) {
        // The main bank's row is left out, since this object stands for it and takes no deposits
        // of its own.
        if (row.ID != BankData::kMainBankID) listArea.Add(*this, row);
    }
    Suck_last = 0;
    UpdateUI();
}

void BankArea_Main::NextYear() {
    if (state != BankState::Builded) {
        DriftRisk();
        return;
    }
    Player& player = Player::Instance();
    allowBreakCal = std::max(allowBreakCal - 1, 0);
    // Taken before the result is settled, so SettleYear weighs a loss against what is left after
    // the running costs.
    player.money -= allManageCost;

    const bool storm = DrawStorm();
    // The percentages become fractions here, 0.01 to 0.024, as YearResult expects.
    finalEearning = YearResult(Suck(), storm ? Random::Range(rate_badDebtMin, rate_badDebtMax) / 100.0 : 0);
    // Bonuses raise a gain but do not deepen a loss: 0.1 and 0.05 make it 1.15 times as large.
    if (finalEearning > 0) finalEearning *= 1 + player.adjFere_3011 + DramaSeason_S2::IncomeBonus();
    SettleYear(storm);

    UpdateUI();
    // Adds just the change in deposits since the last count. After a break-up both sums are 0 and
    // nothing is added.
    player.bankSeal += Suck() - Suck_last;
    Suck_last = Suck();
}

bool BankArea_Main::DrawStorm() {
    const float risk = childEntity ? rate_financiaRisk_former : rate_financiaRisk;
    // The draw is 0 to 99, so a risk of 5 strikes on 0 to 4, and a risk of 100 strikes every time.
    if (static_cast<float>(Random::Range(0, 100)) >= risk) return false;
    // A storm sets the counter to 2 and NextYear lowers it before each draw. The next year finds 1
    // and is spared unless the scenario's flag is set; the year after finds 0 and is open again.
    if (allowBreakCal > 0) return GameCtrl::instance->dramaCtrl->tag_s3_showSpecialHint;
    allowBreakCal = kStormInterval;
    return true;
}

void BankArea_Main::SettleYear(bool storm) {
    Player& player = Player::Instance();
    tag_breakUpWarning = false;
    player.ChangeMood(storm ? mood_metStormDes : mood_earn);

    if (finalEearning >= 0) {
        player.money += finalEearning;
        FileSummaryLine(Util::ToLanguageText("tx_ui_bankEearn", UnitConverMOB(finalEearning)), finalEearning,
                        storm ? "tx_ui_bankMetRiskButEearn" : "tx_ui_bankIncomeTip");
        NextYearFinalStep();
    } else if (player.GetTotalMoney() - allBuildCost >= -finalEearning) {
        tag_breakUpWarning = true;
        FileSummaryLine("", 0, "tx_ui_bankMetRisk_Break");
    } else {
        GameHintCtrl::instance->ShowBankEventHint(
            Util::ToLanguageText("tx_ui_bankBreakUp", UnitConverMOB(finalEearning), brokenReputationDecHigh),
            SoundType::PopTab);
        FileSummaryLine(Util::ToLanguageText("tx_ui_bankMoneyCantSupportBreakUp"), 0, "tx_ui_bankMetRisk_Break");
        if (const auto hint = BreakUp()) GameHintCtrl::instance->ShowBankEventHint(*hint, SoundType::PopTab);
    }
}

void BankArea_Main::NextYearFinalStep() {
    DriftRisk();
    // Deposits grow after the year's result is settled, so the new money first counts next year.
    for (BankArea* branch : listArea.Rows()) branch->NextYear();
}

void BankArea_Main::Build() {
    Player::Instance().money -= GetData().BuildCost();
    allBuildCost += GetData().BuildCost();
    allManageCost += GetData().ChargeCost();
    GameDataController::Instance().tag_hasOpenBank = true;
    // A new bank has no years of grace left over from an earlier one.
    allowBreakCal = 0;
    state = BankState::Builded;
    // The flag is used up only when tag_warm holds, as the exchange is not reached otherwise. It
    // halves the risk once, and SetRisk keeps the result above the floor.
    if (GameDataController::tag_warm && std::exchange(tag_halfRiskRate, false)) SetRisk(rate_financiaRisk / 2);
    createCount = std::max(createCount, 1);
    UpdateUI();
}

void BankArea_Main::Seal() {
    if (state != BankState::Builded) return;
    // Branches go first: each sale takes its own costs off the totals, which CloseDown then sets
    // to 0.
    for (BankArea* branch : listArea.Rows()) branch->Seal();
    Player::Instance().money += GetData().SealMoney();
    CloseDown();
    SoundCtrl::Play(SoundType::AddMoney);
}

void BankArea_Main::OnBranchBuilt(const BankData& branch) {
    allBuildCost += branch.BuildCost();
    allManageCost += branch.ChargeCost();
    UpdateUI();

    int built = 0;
    for (const BankArea* site : listArea.Rows()) built += site->state == BankState::Builded ? 1 : 0;
    // Keeps the most banks ever standing at once, main bank included: three branches make 4. The
    // goal below counts branches alone.
    createCount = std::max(createCount, built + 1);
    const double goal = AchievementDataDBModel::Require(HonourId::Branches).value;
    if (built >= goal) DailyMissionState::Instance().DailyMissionExecute(HonourId::Branches, goal, true);
}

void BankArea_Main::OnBranchSold(const BankData& branch) {
    allBuildCost -= branch.BuildCost();
    allManageCost -= branch.ChargeCost();
    // Without this, the sold branch's deposits would show up in next year's bankSeal as a fall.
    Suck_last = Suck();
    UpdateUI();
}

void BankArea_Main::PayDeficit() {
    Player& player = Player::Instance();
    // The waiting result is negative, so adding it takes the loss. Setting it to 0 keeps a second
    // call from taking the money twice.
    player.money += std::exchange(finalEearning, 0);
    player.ChangeReputation(brokenReputationDecLow);
    // Makes up for the drift and growth that SettleYear held back with the warning.
    NextYearFinalStep();
    UpdateUI();
}

std::optional<std::string> BankArea_Main::BreakUp() {
    Player& player = Player::Instance();
    // Must come before CloseDown, which sets allManageCost to 0.
    player.money += allManageCost;  // this year's, already taken
    // Branches are cleared without a payment and without OnBranchSold; CloseDown resets the totals
    // in one go.
    for (BankArea* branch : listArea.Rows()) branch->BreakUp();
    player.ChangeMood(mood_metStormDes_further);
    player.ChangeReputation(brokenReputationDecHigh);
    CloseDown();
    const double goal = AchievementDataDBModel::Require(HonourId::BankLoss).value;
    // Reads the year's loss, so finalEearning must still hold it at this point.
    if (-finalEearning >= goal / 100) DailyMissionState::Instance().DailyMissionExecute(HonourId::BankLoss, goal, true);

    GameDataController::Instance().bankBreakUpTime += 1;
    AchievementCtrl::Achievement1001();

    // The caller gets a second hint to show only while the scenario's flag is set, and that case
    // costs further reputation.
    if (!GameCtrl::instance->dramaCtrl->tag_s3_showSpecialHint) return std::nullopt;
    player.ChangeReputation(DramaSeason_S3::exBankBrokeReputation);
    return Util::ToLanguageText("tx_code_drama_s3_hint_bank",
                                CommonTools::ValuePlusOrMinus(DramaSeason_S3::exBankBrokeReputation));
}

// Resets the totals but not the branches, so Seal and BreakUp clear those first; otherwise
// UpdateUI would still show their deposits.
void BankArea_Main::CloseDown() {
    allBuildCost = 0;
    allManageCost = 0;
    Suck_last = 0;
    state = BankState::WaitBuild;
    if (childEntity) childEntity->GoToWork();
    UpdateUI();
}

float BankArea_Main::Rate_FinanciaRisk() const {
    return childEntity ? ManagedRisk(rate_financiaRisk, childEntity->hostCoefficient_Bank) : rate_financiaRisk;
}

void BankArea_Main::AddRiskRate(float exRate) {
    SetRisk(rate_financiaRisk + exRate);
    UpdateUI();
}

void BankArea_Main::DriftRisk() {
    // The drift runs from -4 to 5 points, so the risk leans upward over the years.
    SetRisk(rate_financiaRisk + Random::Range(rate_financialRiskMin, rate_financialRiskMax));
}

void BankArea_Main::SetRisk(float risk) {
    // Changes to the bank's own risk in the code here pass through this clamp, so drift and
    // halving cannot leave the range.
    rate_financiaRisk = std::clamp(risk, kLeastRisk, kMostRisk);
}

double BankArea_Main::Suck() const {
    double deposits = 0;
    // Sites without a branch hold 0 and need no test.
    for (const BankArea* branch : listArea.Rows()) deposits += branch->GetSuck();
    return deposits;
}

const BankData& BankArea_Main::GetData() const {
    return *BankDataDBModel::Instance().Get(BankData::kMainBankID);
}

std::string BankArea_Main::GetTitle() const {
    return name + Util::ToLanguageText("tx_ui_zongHao");
}

void BankArea_Main::UpdateUI() {
    const bool founded = state == BankState::Builded;
    btnBuild.SetActive(!founded);
    objBuildContent.SetActive(founded);
    objItem.SetActive(founded);

    txName.SetText(name);
    txBuildCost.SetText(UnitConverMOB(allBuildCost));
    txManage.SetText(UnitConverMOB(allManageCost) + Util::ToLanguageText("tx_ui_eachYear"));
    txSuck.SetText(UnitConverMOB(Suck()));
    ShowBankManager(childEntity.get(), txHostName, iconHost);
    UpdateUI_Storm();
}

void BankArea_Main::UpdateUI_Storm() {
    // The colour tells the bank's own risk, the figure what the manager makes of it.
    bgDanger.SetValue(BandOf(rate_financiaRisk, kRiskBands));
    // Rounded up, so a risk of 14.2 reads as 15%.
    txDanger.SetText(ToText(CeilToInt(Rate_FinanciaRisk())) + "%");
}

void BankArea_Main::Click() {
    if (GameHintCtrl::instance->RefuseInBreakdown()) return;
    SoundCtrl::Play(SoundType::Click);
    GameCtrl::instance->bankCtrl->bankBuildMainBank.Init();
}

void BankArea_Main::ShowDetail() {
    if (RefuseBankSale()) return;
    GameCtrl::instance->bankCtrl->bankAreaDetail_Main.ShowTab();
}

void BankArea_Main::SealMainBankAsk() {
    // The scenario's ban holds on this way to the sale as on the one through the main bank's affairs.
    if (RefuseBankSale() || GameHintCtrl::instance->RefuseInBreakdown()) return;
    SoundCtrl::Play(SoundType::Click);
    GameCtrl::instance->bankCtrl->bankSealEnsure.Init(nullptr);
}
