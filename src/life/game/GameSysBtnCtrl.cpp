/*
 * Switches the bottom bar between its two rows of tabs and decides whether an investment tab may
 * open. The tabs' conditions go through GameCtrl::TryOpenBBC, so asking is not a mere query: a
 * success sets openBBC for the rest of that scene's checks.
 */
#include "life/game/GameSysBtnCtrl.h"

#include "foundation/player/GameDataController.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "seasons/DramaCtrl.h"

namespace {

bool OpenOrRefuse(double requiredAssets, std::string_view refusalKey) {
    if (GameCtrl::instance->TryOpenBBC(requiredAssets)) return true;
    GameHintCtrl::instance->Tell(Util::ToLanguageText(refusalKey));
    return false;
}

}  // namespace

bool TabBase_Normal_Club::ShowCondition(const TabBase& /*targetTab*/) {
    return OpenOrRefuse(GameCtrl::kInvestmentAssets, "tx_code_cantEnterBBCTip");
}

bool TabBase_Normal_Bank::ShowCondition(const TabBase& /*targetTab*/) {
    return OpenOrRefuse(GameDataController::openBankLimit, "tx_ui_code_cantEnterBank");
}

bool TabBase_Normal_Army::ShowCondition(const TabBase& /*targetTab*/) {
    // The ban comes first, so that a banned tab never gets as far as setting openBBC.
    if (GameCtrl::instance->dramaCtrl->tag_s3_banArmy) {
        GameHintCtrl::instance->TellBanned();
        return false;
    }
    return GameCtrl::instance->TryOpenBBC(GameDataController::openBankLimit);
}

void GameSysBtnCtrl::RefeshSysBtn(SysBtnState state) {
    const bool investing = state == SysBtnState::BBCGame;
    CtrlShow(true, investing ? tabCtrl_Normal_02 : tabCtrl_Normal_01);
    CtrlShow(false, investing ? tabCtrl_Normal_01 : tabCtrl_Normal_02);
}

void GameSysBtnCtrl::CtrlShow(bool ifShow, TabCtrl_Normal& group) {
    // The row is made visible before one of its pages is opened.
    group.SetActive(ifShow);
    if (!ifShow) {
        group.HideAll();
    } else if (&group == &tabCtrl_Normal_01 && GameCtrl::instance->dramaCtrl->BansIndustry()) {
        // Where a scenario bans industry, the town's row opens on the market instead of its first
        // tab.
        group.ShowTargetTab(TabType_Normal::Martket);
    } else {
        group.ShowFirstTab();
    }
}
