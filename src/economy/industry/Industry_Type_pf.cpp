/*
 * Carries a business through its life on one plot: building, yearly income, changes of level, and
 * its end by sale or bankruptcy. The state and m_data go together: an empty plot has state None
 * and no data, and CheckState picks Build or Open from the building time left. NextYear drives the
 * yearly step, in which DoNextYear pays the income and may end in GoBankrupt. Methods that change
 * the business finish with RefreshUI, which redraws the plot from the state and the data.
 */
#include "economy/industry/Industry_Type_pf.h"

#include <cmath>

#include "economy/industry/IndustryCtrl.h"
#include "engine/Numbers.h"
#include "family/children/ChildEntity.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Global.h"
#include "foundation/player/Player.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/NumConverFunTool.h"
#include "foundation/util/Util.h"
#include "honours/achievements/AchievementCtrl.h"
#include "honours/missions/DailyMissionState.h"
#include "life/guides/GuidCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "seasons/scenarios/DramaSeason_S1.h"
#include "seasons/scenarios/DramaSeason_S2.h"

namespace {

constexpr int kOfferLevel = 5;  // the first business to reach it brings the offer of a second income

// The manager of a business that is no more looks for other work.
void DismissManager(const IndustryData& business) {
    if (!business.childEntity) return;
    GameHintCtrl::instance->ShowOtherInformEventHint(
        Util::ToLanguageText("tx_code_childNoHost", business.childEntity->GetShownName()));
    business.childEntity->GoToWork();
}

}  // namespace

Industry_Type_pf::Industry_Type_pf(ui::Node* parent, std::string name, IndustryCtrl& map, int number)
    : Panel(parent, std::move(name)), industry_No(number), ctrl(map) {
    RefreshUI();
}

void Industry_Type_pf::BuildIndustry(const IndustryData& kind) {
    // The plot keeps its own copy, so levels and values change here and not in the table. Init
    // comes before the price and the building time are read from it.
    m_data = kind;
    m_data->Init();
    Player::Instance().money -= m_data->cur_Value;
    CheckState();
    RefreshUI();
}

void Industry_Type_pf::CheckState() {
    // A kind with no building time left opens at once, without waiting for a year to pass.
    state = m_data->cur_BuildTime <= 0 ? IndustryState::Open : IndustryState::Build;
}

void Industry_Type_pf::UpLevel(bool tag_cost) {
    // value() throws on an empty plot, before any money has moved.
    IndustryData& business = m_data.value();
    // The cost is taken before the level changes, so the player pays the price that was shown for
    // this step.
    if (tag_cost) Player::Instance().money -= business.GetUpCost();
    business.UpLevel();
    if (business.cur_level == 8) DramaSeason_S1::ActSkill(DramaSeason_S1_Task::task1005);
    if (business.cur_level == kOfferLevel && !ctrl.tag_hasBeenShowADAni && !Global::tag_firstRound) {
        // Only raises a flag; the upgrade dialog reads it after this call and plays the animation.
        ctrl.tag_needToShowADAni = true;
    }
    ReportTopLevel();
    RefreshUI();
}

void Industry_Type_pf::ReportTopLevel() const {
    // The state is tested first, because after a bankruptcy in the same year there is no data left
    // to read.
    if (state != IndustryState::Open || m_data->cur_level < m_data->level_Max) return;
    DailyMissionState::Instance().ReportIndustryAtTop(m_data->ID, m_data->level_Max);
}

void Industry_Type_pf::DownLevel() {
    Player::Instance().money += m_data.value().GetDownEarn();
    m_data->DownLevel();
    RefreshUI();
}

void Industry_Type_pf::SaleIndustry() {
    Player::Instance().money += m_data.value().GetSaleMoney();
    // Has to be read before IndustryClose, which discards the data.
    const bool wasManaged = m_data->childEntity != nullptr;
    IndustryClose();
    if (wasManaged) GameHintCtrl::instance->ShowHintText();
}

void Industry_Type_pf::SupIndustry(double supMoney) {
    m_data.value().SupIndustry(supMoney);
    Player::Instance().money -= supMoney;
    RefreshUI();
}

void Industry_Type_pf::IndustryClose() {
    // Needs the data for the manager's name, so it runs before the reset.
    DismissManager(*m_data);
    state = IndustryState::None;
    m_data.reset();
    continueEearningYears = 0;
    RefreshUI();
}

void Industry_Type_pf::NextYear() {
    if (state == IndustryState::Open) {
        // The year that completes a building takes the other branch, so income starts with the
        // following year.
        DoNextYear();
    } else if (state == IndustryState::Build) {
        m_data->NextYear();
        CheckState();
    }
    ReportTopLevel();
    RefreshUI();
}

void Industry_Type_pf::DoNextYear() {
    const double income = m_data->GetIncome(ctrl.ifNeddProtect) * IncomeMultiplier();
    // Counts profitable years in a row; a year that ends at zero or below starts the count again.
    continueEearningYears = income > 0 ? continueEearningYears + 1 : 0;
    if (continueEearningYears > 0) AchievementCtrl::Achievement1009(continueEearningYears);

    // Rounds down on both sides of zero: 10.5 pays 10, while -10.5 costs 11.
    const double paid = std::floor(income);
    PayOut(paid, Util::ToLanguageText("tx_code_IndustryIncom", NumConverFunTool::UnitConverMOB(paid)));
    // The year's result is booked first, so a business that fails now has still paid its last
    // income or loss.
    m_data->CheckOpenState() ? m_data->NextYear() : GoBankrupt();
}

double Industry_Type_pf::IncomeMultiplier() const {
    const Player& player = Player::Instance();
    // The bonuses are added together, not multiplied: 0.1 and 0.2 give 1.3, not 1.32.
    double multiplier = 1 + DramaSeason_S2::IncomeBonus();
    if (m_data->childEntity) multiplier += m_data->childEntity->hostCoefficient_Industry;
    if (m_data->industryType == ChildPropertyType::Farmer) multiplier += player.adjHouse_1011;
    return multiplier + player.adjFere_3010;
}

void Industry_Type_pf::GoBankrupt() {
    const double rate = m_data->sale_K + Player::Instance().industryCloseReturnRate / 100;
    const double payout = std::floor(rate * m_data->cur_Value);
    // Comes before IndustryClose, since PayOut records the amount against the business. A rate of
    // 0.5 on a value of 1,001 pays 500.
    PayOut(payout, Util::ToLanguageText("tx_code_IndustryClose", ToText(rate, "0.##"),
                                        NumConverFunTool::UnitConverMOB(payout)));
    IndustryClose();
    ++GameDataController::Instance().industryBreakUpTime;
}

void Industry_Type_pf::PayOut(double amount, const std::string& summaryLine) {
    // A negative amount is a loss and lowers both the cash and the map's yearly total. Sales and
    // lost levels add to the cash directly and stay out of that total.
    Player::Instance().money += amount;
    ctrl.yearIncome += amount;
    GameHintCtrl::instance->RecordIncome(*m_data, summaryLine, amount);
}

std::string Industry_Type_pf::GetChildPropertyWord(ChildPropertyType type) {
    switch (type) {
        case ChildPropertyType::Scholar:
            return Util::ToLanguageText("tx_ui_scholar");
        case ChildPropertyType::Farmer:
            return Util::ToLanguageText("tx_ui_farmer");
        case ChildPropertyType::Artisan:
            return Util::ToLanguageText("tx_ui_artisan");
        case ChildPropertyType::Merchant:
            return Util::ToLanguageText("tx_ui_merchant");
        default:
            return {};
    }
}

std::string Industry_Type_pf::GetLossContent(double loss, double value) {
    // Part of a tenth counts as a whole one: a loss of -250 on a value of 1,000 is 2.5 tenths,
    // becomes 3 and picks the text ending in 03. A profit gives no positive count and so no text,
    // and the test of the value avoids a division by zero.
    const int tenths = value > 0 ? CeilToInt(static_cast<float>(loss / value) * -10) : 0;
    return tenths >= 1 && tenths <= 10 ? Util::ToLanguageText("tx_code_" + ToText(tenths, "00")) : std::string();
}

void Industry_Type_pf::RefreshUI() {
    const bool open = state == IndustryState::Open;
    btnChoose.SetActive(!m_data);
    btnDetail.SetActive(m_data.has_value());
    txBuildTime.SetActive(state == IndustryState::Build);
    open_Obj.SetActive(open);
    // The texts below keep their old content on an empty plot, but the nodes that hold them are
    // hidden by now.
    if (!m_data) return;

    icon.SetSprite(Util::ToLanguageImg(open ? m_data->open_iconPath : m_data->build_iconPath));
    txName.SetText(Util::ToLanguageText(m_data->name));
    txType.SetText(GetChildPropertyWord(m_data->industryType));
    txBuildTime.SetText(Util::ToLanguageText("tx_code_buildTimeTip", m_data->cur_BuildTime));
    txValue.SetText(Util::ToLanguageText("tx_ui_Industry_ValueT", NumConverFunTool::UnitConverMOB(m_data->cur_Value)));
    txLevel.SetText(Util::ToLanguageText("tx_ui_LevelShow", m_data->cur_level));
    const std::string loss = GetLossContent(m_data->cur_Incom, m_data->cur_Value);
    txDeficit.SetActive(!loss.empty());
    txDeficit.SetText(Util::ToLanguageText("tx_industry_deficit", loss));
    up_Obj.SetActive(m_data->cur_level < m_data->level_Max);
    up_Obj.SetText(Util::ToLanguageText(m_data->HasUsedYearsUps() ? "code_ui_Indus_HasUp" : "code_ui_Indus_Up"));
    UpdateUI_ZhangGui();
}

void Industry_Type_pf::UpdateUI_ZhangGui() {
    imgChildIcon.SetActive(m_data && m_data->childEntity);
    if (!imgChildIcon.IsActive()) return;
    imgChildIcon.SetSprite(m_data->childEntity->GetSexIcon());
    // Runs at each refresh of a managed plot, so whatever this call sets off must not refresh the
    // same plot again.
    m_data->childEntity->changed();
}

void Industry_Type_pf::OnUpdate() {
    // Also guards the data, which an empty plot does not have.
    if (state != IndustryState::Open) return;
    up_Obj.SetGrey(m_data->HasUsedYearsUps() || Player::Instance().money < m_data->GetUpCost());
}

void Industry_Type_pf::OnClickChoose() {
    ctrl.m_Choose_ctrl.Init(*this);
    SoundCtrl::Play(SoundType::Click);
    GuidCtrl::instance->CheckContinue();
}

void Industry_Type_pf::ShowDetail() {
    SoundCtrl::Play(SoundType::Click);
    ctrl.industryDetail.Init(*this);
}

void Industry_Type_pf::OnClickUplevel() {
    ctrl.m_Industry_UpLevel.Init(*this);
    SoundCtrl::Play(SoundType::Click);
}
