/*
 * Shows one business's card and opens the dialogs that change it. Init fills the card from the
 * plot's business, and each button hands that same plot, its manager or its tip to a dialog of its
 * own. After a change UpdateUI reads the plot again, so the card holds no figures that need
 * correcting by hand.
 */
#include "economy/industry/IndustryDetail.h"

#include "economy/industry/Industry_Type_pf.h"
#include "family/children/ChildCtrl.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/NumConverFunTool.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"

void IndustryChildHelp::Init(const std::string& tipKey) {
    context_text.SetText(Util::ToLanguageText(tipKey));
    SetActive(true);
}

void IndustryDetail::Init(Industry_Type_pf& shown) {
    // Must come first, as Business() reads the plot that Open stores.
    Open(shown);
    const IndustryData& business = Business();
    txValue.SetText(Util::ToLanguageText("tx_ui_Industryprice", NumConverFunTool::UnitConverMOB(business.cur_Value)));
    txType.SetText(Industry_Type_pf::GetChildPropertyWord(business.industryType));
    const ChildEntity* manager = business.childEntity.get();
    imgZhanggui.SetActive(manager != nullptr);
    txZhangguiName.SetText(manager ? manager->GetShownName() : Util::ToLanguageText("tx_industry_noManager"));
    if (manager) imgZhanggui.SetSprite(manager->GetSexIcon());
}

void IndustryDetail::UpdateUI() {
    // Asks the plot itself, because Business() would throw once the business is gone.
    Plot().GetData() ? Init(Plot()) : SetActive(false);
}

void IndustryDetail::ShowTip() {
    SoundCtrl::Play(SoundType::Click);
    m_Help.Init(Business().tip);
}

void IndustryDetail::FindHost() {
    // Leaves before the click sound when the call reports a refusal, so no dialog opens.
    if (GameCtrl::instance->childCtrl->RefuseWithoutAdult()) return;
    SoundCtrl::Play(SoundType::Click);
    const ChildEntity* manager = Business().childEntity.get();
    manager ? industryChangeHost.Init(*manager) : industryChangeHost.TurnToChild();
}

void IndustryDetail::TopUp() {
    SoundCtrl::Play(SoundType::Click);
    m_Industry_Sup.Init(Plot());
}

void IndustryDetail::Seal() {
    SoundCtrl::Play(SoundType::Click);
    m_Industry_DownLevel.Init(Plot());
}
