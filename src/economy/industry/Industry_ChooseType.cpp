/*
 * Runs the dialog that picks a kind of business for an empty plot. Init makes one row for each
 * entry of the industry table, and a tap on a row goes through OnClickChoose to ChooseOneType,
 * which stores the choice and redraws the rows, the details and the build button from it.
 * BuildIndustry then asks for the money and hands the choice to the plot, which takes the payment
 * itself.
 */
#include "economy/industry/Industry_ChooseType.h"

#include "economy/industry/IndustryCtrl.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Player.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "life/guides/GuidCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "online/analytics/Track.h"

// What is set here depends on the table entry alone and is not redrawn later; Refresh handles what
// changes between openings.
Industry_Choose_Item::Industry_Choose_Item(ui::Node* parent, std::string name, const IndustryData& kind,
                                           std::function<void()> onClick)
    : Panel(parent, std::move(name)), m_data(kind), choose_Btn(this, "choose_Btn", std::move(onClick)) {
    locked.SetActive(!kind.tag_show);
    industry_Image.SetActive(kind.tag_show);
    industry_Image.SetSprite(Util::ToLanguageImg(kind.iconPath));
    industry_Name.SetText(Util::ToLanguageText(kind.tag_show ? kind.name : "tx_code_Unknown"));
    txType.SetActive(kind.tag_show);
    txType.SetText(Industry_Type_pf::GetChildPropertyWord(kind.industryType));
}

void Industry_Choose_Item::Refresh(const IndustryData* chosen) {
    const bool stands = IndustryCtrl::GetIndustryLevel(m_data.ID) > 0;
    standing.SetActive(stands);
    industry_Image.SetGrey(stands);
    choose_Btn.SetInteractable(!stands);
    // Compares addresses, not contents: the choice and the row both point to the same table entry.
    choose_Btn.SetChecked(chosen == &m_data);
}

void Industry_ChooseType::Init(Industry_Type_pf& emptyPlot) {
    plot = &emptyPlot;
    // The rows are made at the first opening and used again for later plots. They and their
    // handlers keep references to the table's entries, so those must stay in place while the
    // dialog lives.
    if (m_Choose_Item.Empty()) {
        for (const IndustryData& kind : IndustryDataDBModel::Instance().GetList()) {
            m_Choose_Item.Add(kind, [this, &kind] { OnClickChoose(kind); });
        }
    }
    // Drops the choice made for an earlier plot, and lets the rows notice what was built or sold
    // since.
    ChooseOneType(nullptr);
    SetActive(true);
}

void Industry_ChooseType::OnClickChoose(const IndustryData& kind) {
    SoundCtrl::Play(SoundType::Click);
    // A locked kind leaves the earlier choice as it was, and the guide does not move on.
    if (!kind.tag_show) return GameHintCtrl::instance->ShowError(Util::ToLanguageText("tx_code_howIndusOpenNew"));
    ChooseOneType(&kind);
    GuidCtrl::instance->CheckContinue();
}

void Industry_ChooseType::ChooseOneType(const IndustryData* kind) {
    chooseIndustry = kind;
    for (Industry_Choose_Item* item : m_Choose_Item.Rows()) item->Refresh(kind);
    notChoose_Obj.SetActive(!kind);
    hasChoose_Obj.SetActive(kind);
    const bool affordable = kind && kind->GetUpCost() <= Player::Instance().money;
    btnBuild.SetGrey(!affordable);
    // Without a choice the texts below keep their old words, which is no matter, as their parent
    // hasChoose_Obj is hidden.
    if (!kind) return;

    txDescription.SetText(Util::ToLanguageText(kind->des_content));
    txBuildTime.SetText(Util::ToLanguageText("tx_code_buildTime_Choose", kind->buildTime));
    txCost.SetText(Util::ToLanguageText("tx_code_CosetMoney_Choose", Util::NumFormat3(kind->GetUpCost())));
    txCost.SetTone(affordable ? ui::Tone::Good : ui::Tone::Bad);
}

void Industry_ChooseType::BuildIndustry() {
    GameHintCtrl& hints = *GameHintCtrl::instance;
    if (hints.RefuseInBreakdown()) return;
    SoundCtrl::Play(SoundType::Close);
    SetActive(false);
    if (!chooseIndustry) return hints.ShowError(Util::ToLanguageText("tx_needChoose_Industry"));

    // The plot deducts the price without asking, so the cash is compared here. Cash equal to the
    // cost is enough.
    if (chooseIndustry->GetUpCost() <= Player::Instance().money) {
        plot->BuildIndustry(*chooseIndustry);
        SoundCtrl::Play(SoundType::CreateIndustry);
        ++GameDataController::Instance().buildUpIndustry;
        Track::LifeEvent("make_building");
    } else {
        hints.ShowError(Util::ToLanguageText("tx_code_NotEnoughMoney_tip"));
    }
    GuidCtrl::instance->CheckContinue();
}
