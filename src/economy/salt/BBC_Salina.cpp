/*
 * Runs one field through ownership and its yearly production. `Income` first settles whether a
 * mishap strikes, then either reports it or pays the player; `NextYear` passes the new market
 * price to the field's data. `SalinaData` holds the condition of the field, while this class adds
 * the owner, the protection from risk and the streaks behind achievements. The controller handles
 * money in a trade and calls `BuySuccess` or `SaleSuccess` to change hands.
 */
#include "economy/salt/BBC_Salina.h"

#include <cmath>
#include <utility>

#include "economy/salt/BBC_SalinaCtrl.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Player.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "honours/HonourIds.h"
#include "honours/achievements/AchievementCtrl.h"
#include "honours/missions/DailyMissionState.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "life/mood/MoodEventCtrl.h"
#include "seasons/DramaCtrl.h"
#include "seasons/scenarios/DramaSeason_S1.h"
#include "seasons/scenarios/DramaSeason_S2.h"
#include "seasons/scenarios/DramaSeason_S3.h"

namespace {
// A field worth 200 costs a former owner 300.
constexpr double kBuyBackFactor = 1.5;

// In the scenario that forbids selling fields, a dead one keeps its value as the price of reopening it.
bool FieldsKeepValue() {
    return GameCtrl::instance->dramaCtrl->tag_s3_banSealSalina;
}
}  // namespace

BBC_Salina::BBC_Salina(ui::Node* parent, std::string name, BBC_SalinaCtrl& controller, SalinaData field)
    : Panel(parent, std::move(name)), m_controller(controller), m_SalinaData(std::move(field)) {}

double BBC_Salina::GetPriceFactor() const {
    // `tag_buy` outlasts a sale, so only a field never owned in this life is sold at its plain
    // value. In the scenario the factor grows with each closure: a multiplier of 2 and three
    // closures give 8, and no closures give 1.
    if (!tag_buy) return 1;
    return FieldsKeepValue() ? std::pow(DramaSeason_S3::mulSealSalina, m_SalinaData.count_close) : kBuyBackFactor;
}

double BBC_Salina::GetBuyPrice() const {
    return Round(static_cast<double>(m_SalinaData.coalMine_value) * GetPriceFactor());
}

void BBC_Salina::BuySuccess() {
    ifhasBuy = true;
    tag_buy = true;
    m_SalinaData.Reopen(SalinaExploitStats::state_03);
    UpdateUI();
}

// Leaves `tag_buy` set, which is what makes buying the field back dearer.
void BBC_Salina::SaleSuccess() {
    ifhasBuy = false;
    m_SalinaData.Reopen(SalinaExploitStats::state_01);
    UpdateUI();
}

double BBC_Salina::Income(Player& m_player, int price) {
    // Comes before the risk check, so running at this level counts even in a year that a mishap
    // ruins.
    if (m_SalinaData.m_SalinaExploitStats == SalinaExploitStats::state_05) {
        DramaSeason_S1::ActSkill(DramaSeason_S1_Task::task1001);
    }
    if (IsStruck()) {
        if (m_SalinaData.SwitchRiskEvent(FieldsKeepValue())) {
            GameDataController::nextYearMoodSum += MoodEventCtrl::salinaSub;
        }
        ReportMishap();
        return 0;
    }

    // The bonus is a fraction: 1000 with a bonus of 0.1 pays 1100.
    const double earned = m_SalinaData.Income(price) * (1 + DramaSeason_S2::IncomeBonus());
    m_player.money += earned;
    if (BanquetSkill_5004Count > 0) {
        // Renews the protection that `IsStruck` has just used up, as long as productions remain.
        // With 2 granted, the first call leaves 1 and protects again, the second leaves 0 and does
        // not. These years skip the mood, the achievements and the end of `isFirstYear`.
        needProtect = --BanquetSkill_5004Count > 0;
    } else {
        if (earned > 0) GameDataController::nextYearMoodSum += MoodEventCtrl::salinaAdd;
        HightExploitAchievement();
        ExploitOverAchievement();
        isFirstYear = false;
    }
    // The player has received the exact sum; only the figure for the report loses its fraction,
    // 1100.7 becoming 1100.
    return std::floor(earned);
}

bool BBC_Salina::IsStruck() {
    // One check uses up the protection, whether or not a mishap would have come.
    if (std::exchange(needProtect, false)) return false;
    const double riskFactor = 1 + Player::Instance().adjSalinaRiskRate_fere3009;
    // `SparesStrike` advances a counter, so it must be asked last, and only about a strike that
    // has really fallen.
    return m_SalinaData.RiskEvent(m_controller.GetSalinaCoalRisk(), riskFactor) && !m_controller.SparesStrike();
}

void BBC_Salina::ReportMishap() {
    if (!m_SalinaData.m_SalinaEvent) return;
    if (m_SalinaData.m_state == SalinaStats::close) {
        if (isFirstYear) DailyMissionState::Instance().DailyMissionExecute(HonourId::SaltClosedAtOnce);
        m_controller.FirstCloseRecord(*this);
        // The sound waits until this tile is selected and visible, since a year can pass while the
        // page is hidden.
        closeSoundPending = true;
    }
    GameHintCtrl::instance->RecordBBC({Util::ToLanguageText(m_SalinaData.m_SalinaEvent->event_description), 0},
                                      BBCState::Mine, m_SalinaData.name);
}

void BBC_Salina::HightExploitAchievement() {
    const bool fullSpeed = m_SalinaData.m_SalinaExploitStats == SalinaExploitStats::state_05;
    // Any other level ends the streak. Two years in a row report 1, three report 2. A year lost to
    // a mishap or covered by the banquet award never gets here, so it neither adds to the streak
    // nor breaks it.
    fullSpeedYears = fullSpeed ? fullSpeedYears + 1 : 0;
    if (fullSpeedYears > 1) AchievementCtrl::Achievement1011(fullSpeedYears - 1);
}

void BBC_Salina::ExploitOverAchievement() {
    // The flag is set only once the field is worked out, and is not cleared here afterwards, so
    // each field counts once.
    if (m_SalinaData.m_state != SalinaStats::over || std::exchange(tag_recordOver, true)) return;
    GameDataController::Instance().collectSalina += 1;
    DailyMissionState::Instance().DailyMissionExecute(HonourId::SaltWorkedOut);
}

void BBC_Salina::NextYear(int new_price) {
    if (m_SalinaData.NextYear(new_price, FieldsKeepValue())) {
        GameHintCtrl::instance->ShowOtherInformEventHint(
            Util::ToLanguageText("tx_code_notBannerSakina", m_SalinaData.name));
    }
    UpdateUI();
}

bool BBC_Salina::BanquetSkill_3003() {
    // A banned or worked-out field does not qualify, nor does one the player has sold.
    if (!ifhasBuy || m_SalinaData.m_state != SalinaStats::close) return false;
    m_SalinaData.Reopen(SalinaExploitStats::state_03);
    UpdateUI();
    return true;
}

void BBC_Salina::BanquetSkill_5004(int productions) {
    if (!ifhasBuy) return;
    BanquetSkill_5004Count = productions;
    // Covers the next production; `Income` extends it to the ones after.
    needProtect = true;
}

void BBC_Salina::UpdateUI() {
    const bool selected = m_controller.salina_Detail.Shows(*this);
    btn.SetChecked(selected);
    bg_Image.SetSprite(Util::ToLanguageImg(ifhasBuy ? "salt_field_owned" : "salt_field_free"));
    // Grey marks any state but normal, a worked-out field included, while the closed sign below is
    // kept for banned and closed ones.
    bg_Image.SetGrey(m_SalinaData.m_state != SalinaStats::normal);
    name_Text.SetText(Util::ToLanguageText(selected ? "tx_salinaColor_02" : "tx_salinaColor_01", m_SalinaData.name));
    close_state_Obj.SetActive(m_SalinaData.m_state == SalinaStats::banned ||
                              m_SalinaData.m_state == SalinaStats::close);
    // The detail pane shows a single field, so the other tiles must not redraw it.
    if (!selected) return;
    if (IsVisible()) PlayPendingSound();
    m_controller.salina_Detail.UpdateUI();
}

void BBC_Salina::ShowDetail() {
    m_controller.ShowSalinaDetail(*this);
    SoundCtrl::Play(SoundType::Click);
}

void BBC_Salina::PlayPendingSound() {
    if (std::exchange(closeSoundPending, false)) SoundCtrl::Play(SoundType::SailClose);
}
