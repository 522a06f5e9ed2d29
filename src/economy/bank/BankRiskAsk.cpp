/*
 * Puts a storm's deficit to the player and passes the answer to the bank's page, which does the
 * paying or the breaking up. Each answer closes the dialog first and reports through GameHintCtrl
 * afterwards.
 */
#include "economy/bank/BankRiskAsk.h"

#include "economy/bank/BankCtrl.h"
#include "foundation/util/NumConverFunTool.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"

void BankRiskAsk::Init() {
    // The year's result is negative after a loss, so it is negated to show the deficit as a
    // positive sum.
    const double deficit = -GameCtrl::instance->bankCtrl->bankArea_Main.finalEearning;
    txTitle.SetText(Util::ToLanguageText("tx_ui_bankRiskAsk", NumConverFunTool::UnitConverMOB(deficit)));
    txInf_yes.SetText(Util::ToLanguageText("tx_code_bankKeepInvest", BankArea_Main::brokenReputationDecLow));
    txInf_no.SetText(Util::ToLanguageText("tx_code_bankBrokenResult", BankArea_Main::brokenReputationDecHigh));
    SetActive(true);
}

void BankRiskAsk::Yes() {
    SetActive(false);
    GameCtrl::instance->bankCtrl->bankArea_Main.PayDeficit();
    GameHintCtrl::instance->Tell(Util::ToLanguageText("tx_ui_bankMakeUpMoney"));
}

void BankRiskAsk::No() {
    SetActive(false);
    // The scenario's hint is held back so that it follows the general notice.
    const auto scenarioHint = GameCtrl::instance->bankCtrl->bankArea_Main.BreakUp();
    GameHintCtrl::instance->ShowOtherInformEventHint(Util::ToLanguageText("tx_ui_bankBreakUpAtOnce"));
    if (scenarioHint) GameHintCtrl::instance->ShowOtherInformEventHint(*scenarioHint);
    GameHintCtrl::instance->ShowHintText();
}
