#include "economy/industry/IndustryDetail.h"

#include "economy/industry/Industry_Type_pf.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/NumConverFunTool.h"
#include "foundation/util/Util.h"

void IndustryChildHelp::Init(const std::string& tipKey) {
    context_text.SetText(Util::ToLanguageText(tipKey));
    SetActive(true);
}

void IndustryDetail::Init(Industry_Type_pf& shown) {
    Open(shown);
    const IndustryData& business = Business();
    txValue.SetText(Util::ToLanguageText("tx_ui_Industryprice", NumConverFunTool::UnitConverMOB(business.cur_Value)));
    txType.SetText(Industry_Type_pf::GetChildPropertyWord(business.industryType));
    imgZhanggui.SetActive(business.childEntity != nullptr);
    txZhangguiName.SetText(Util::ToLanguageText("tx_industry_noManager"));
    // TODO(family): with a manager, its name in txZhangguiName and its picture in imgZhanggui
}

void IndustryDetail::UpdateUI() {
    Plot().GetData() ? Init(Plot()) : SetActive(false);
}

void IndustryDetail::ShowTip() {
    SoundCtrl::Play(SoundType::Click);
    m_Help.Init(Business().tip);
}

void IndustryDetail::FindHost() {
    // TODO(family): refuse with "tx_code_noChildSholdMake" without children, "tx_code_noAdultChild" without an adult
    // one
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
