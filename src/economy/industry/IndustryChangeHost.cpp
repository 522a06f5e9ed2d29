/*
 * Asks before sending the player to the children's page, with one wording for a business that has
 * a manager and another for one that has none. It appoints nobody itself: OK only closes the
 * dialogs and opens that page.
 */
#include "economy/industry/IndustryChangeHost.h"

#include "economy/industry/IndustryCtrl.h"
#include "family/children/ChildEntity.h"
#include "family/home/FamilyCtrl.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/CommonTools.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"

void IndustryChangeHost::Init(const ChildEntity& manager) {
    // Rounded down to whole percent, so 0.125 shows as 12 and -0.125 as -13.
    const std::string sway = CommonTools::ValuePlusOrMinus(FloorToInt(100 * manager.hostCoefficient_Industry));
    txTitle.SetText(Util::ToLanguageText("tx_code_industryExchangHostAsk", manager.GetShownName(), sway));
    SetActive(true);
}

void IndustryChangeHost::TurnToChild() {
    txTitle.SetText(Util::ToLanguageText("tx_industry_pickChild"));
    SetActive(true);
}

void IndustryChangeHost::OK() {
    SoundCtrl::Play(SoundType::Click);
    SetActive(false);
    GameCtrl::instance->industryCtrl->industryDetail.SetActive(false);
    GameCtrl::instance->familyCtrl->ShowChildren();
}
