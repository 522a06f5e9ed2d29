/*
 * Holds the plot that a business dialog is about and fills in the parts such dialogs share. Open
 * has to run before Plot or Business is used, since it sets the handle both of them follow.
 */
#include "economy/industry/IndustryDialog.h"

#include <stdexcept>

#include "economy/industry/IndustryCtrl.h"
#include "economy/industry/Industry_Type_pf.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"

void IndustryDialog::Open(Industry_Type_pf& shown) {
    plot = &shown;
    const IndustryData& business = Business();
    icon.SetSprite(Util::ToLanguageImg(business.open_iconPath));
    txName.SetText(Util::ToLanguageText(business.name));
    txLevel.SetText(Util::ToLanguageText("tx_ui_LevelShow", business.cur_level));
    SetActive(true);
}

void IndustryDialog::Finish() {
    SetActive(false);
    SoundCtrl::Play(SoundType::Click);
    GameCtrl::instance->industryCtrl->industryDetail.UpdateUI();
}

Industry_Type_pf& IndustryDialog::Plot() const {
    return *plot;
}

// Looked up afresh on each call, so a dialog left open cannot go on using a business that its plot
// no longer holds.
IndustryData& IndustryDialog::Business() const {
    IndustryData* business = plot->GetData();
    if (!business) throw std::logic_error("the plot is empty");
    return *business;
}
