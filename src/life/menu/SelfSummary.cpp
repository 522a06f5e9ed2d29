/*
 * Fills the career card from the saved profile, the current rank and the scenario records.
 * UpdateUI writes the name and totals, then has the two other updates fill the rank and scenario
 * parts and hide each while it is locked.
 */
#include "life/menu/SelfSummary.h"

#include "foundation/menu/MainCtrl.h"
#include "foundation/naming/WriteName.h"
#include "foundation/player/GameDataController.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/util/Util.h"
#include "ranked/grade/QualifyCtrl.h"
#include "seasons/DramaTables.h"
#include "seasons/results/DramaResult.h"
#include "seasons/window/DramaShow_Main.h"

namespace {

std::string Line(std::string_view key, const std::string& figure) {
    return Util::ToLanguageText(key, " " + figure);
}

// Whole taels with thousands separators, as a ledger writes them.
std::string Taels(double sum) {
    return Util::NumFormat3(sum) + Util::ToLanguageText("tx_code_liang");
}

// The unit depends on the scenario: S1 and S2 each append their own, and any other season is
// written as a sum of money, so a new one with a different measure needs its own line.
std::string ScenarioRecord(Drama_Season season) {
    const double record = DramaResult::BestRecord(season);
    if (season == Drama_Season::S1) return ToText(record) + Util::ToLanguageText("tx_code_sui");
    if (season == Drama_Season::S2) return ToText(record) + Util::ToLanguageText("tx_ui_qiYun");
    return Taels(record);
}

}  // namespace

void SelfSummary::UpdateUI() {
    const LocalSelfJsonData& profile = PlayerPrfsTools::PlayData;
    txName.SetText(ui::Literal(profile.name));
    tx.SetText(Line("tx_code_totalNumber_summ", Util::NumFormat3(profile.allRound)) + "\n" +
               Line("tx_code_MaxMoney_summ", Taels(profile.historicHighMoney)) + "\n" +
               Line("tx_code_AvgMoney_summ", Taels(profile.retireMoneyAvg)) + "\n" +
               Line("tx_code_MCount_summNew", ToText(profile.millionaireTime)) + "\n" +
               Line("tx_code_BCount_summNew", ToText(profile.multimillionaireTime)) + "\n" +
               Line("tx_code_ECount_summNew", ToText(profile.oneHundredMillion)));
    UpdateUI_Qualify();
    UpdateUI_Drama();
}

void SelfSummary::UpdateUI_Qualify() {
    const QualifyingSmallLevel* const level = QualifyCtrl::Instance().curLv;
    // The null test must come first. The lines after the return dereference level and rely on
    // objQualify being active only when there is one.
    objQualify.SetActive(level && PlayerPrfsTools::PlayData.talent_level >= GameDataController::qualifyUnlockLv);
    if (!objQualify.IsActive()) return;
    iconBigLv.SetSprite(Util::ToLanguageImg(level->fatherLevel->iconName));
    iconSmallLv.SetSprite(Util::ToLanguageImg(level->iconName));
    txLv.SetText(Util::ToLanguageText(level->name));
}

void SelfSummary::UpdateUI_Drama() {
    std::string lines;
    for (const DramaSeasonData& scenario : DramaSeasonDataDBModel::Instance().GetList()) {
        // The break goes before each line but the first, so the text neither starts nor ends with
        // an empty line.
        if (!lines.empty()) lines += "\n";
        lines += Util::ToLanguageText(scenario.dramaName) + " " + ScenarioRecord(scenario.season);
    }
    txDramaRecord.SetText(lines);
    // Only the visibility depends on the unlock; the text is built either way.
    txDramaRecord.SetActive(DramaShow_Main::IsUnlocked());
}

void SelfSummary::ShowRewriteName() {
    MainCtrl::instance->writeName->ShowRewriteName();
}
