/*
 * Lets the player choose how much of a deficit to cover, starting from as much as the cash allows,
 * and passes the amount to the plot.
 */
#include "economy/industry/Industry_Sup.h"

#include <algorithm>
#include <cmath>

#include "economy/industry/Industry_Type_pf.h"
#include "foundation/player/Player.h"
#include "foundation/util/Util.h"

void Industry_Sup::Init(Industry_Type_pf& shown) {
    Open(shown);
    // A deficit is a negative income, so -500 becomes 500 to pay.
    const double loss_MaxMoney = -Business().cur_Incom;
    loss_Obj.SetActive(loss_MaxMoney > 0);
    if (loss_MaxMoney <= 0) return loss_Tip.SetText(Util::ToLanguageText("tx_code_notNeedSup"));

    loss_Money_Text.SetText(Util::ToLanguageText("tx_industry_deficitSum", Util::NumFormat3(loss_MaxMoney)));
    sup_slider.SetRange(0, loss_MaxMoney);
    sup_slider.SetValue(loss_MaxMoney);
    SlideChange();
}

void Industry_Sup::SlideChange() {
    // Caps the amount at the cash and drops fractions: 800 wanted with 500.9 in hand gives 500.
    sup_slider.SetValue(std::floor(std::min(sup_slider.GetValue(), Player::Instance().money)));
    loss_Tip.SetText(Util::ToLanguageText("tx_code_curSupMoney", Util::NumFormat3(sup_slider.GetValue())));
}

void Industry_Sup::OnClickSup() {
    Plot().SupIndustry(sup_slider.GetValue());
    Finish();
}
