#include "economy/industry/IndustryChangeHost.h"

#include "economy/industry/IndustryCtrl.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"

void IndustryChangeHost::Init([[maybe_unused]] const ChildEntity& manager) {
    // TODO(family): txTitle = "tx_code_industryExchangHostAsk" with the name and signed floor(hostCoefficient_Industry
    // * 100)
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
    // TODO(family): open the family page on its Child tab
}
