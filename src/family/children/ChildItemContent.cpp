/*
 * Fills the panel that unfolds under a child's row. UpdateUI reads everything afresh from the
 * child and shows one of three blocks, chosen by lifeMode: growing up, free, or at a post. The
 * buttons change nothing on the panel themselves. They act on the child or open a dialog, and the
 * row that owns the panel calls UpdateUI when the child's changed event is raised.
 */
#include "family/children/ChildItemContent.h"

#include "economy/bank/BankArea_Main.h"
#include "economy/house/HouseCtrl.h"
#include "economy/industry/Industry_Type_pf.h"
#include "family/children/ChildChangeCharacter.h"
#include "family/children/ChildEntity.h"
#include "family/children/ChildJobs.h"
#include "family/children/ChildShow.h"
#include "foundation/player/Player.h"
#include "foundation/util/CommonTools.h"
#include "foundation/util/NumConverFunTool.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"

namespace {

constexpr int kSalaryHouse = 1007;
constexpr int kLearningHouse = 1012;

std::string SignedPerCent(double perCent) {
    return CommonTools::ValuePlusOrMinus(perCent) + "%";
}

}  // namespace

// The parent's name and the work tip are written here and UpdateUI does not touch them, so they
// keep the wording of this moment.
ChildItemContent::ChildItemContent(ui::Node* parent, std::string name, std::shared_ptr<ChildEntity> child)
    : Panel(parent, std::move(name), ui::hidden), entity(std::move(child)) {
    txParentName.SetText(entity->parentName + Util::ToLanguageText("tx_ui_suochu"));
    txWorkTips.SetText(Util::ToLanguageText("tx_code_childWorkTips", entity->GetShownName()));
    objGrowUp.Init(entity);
    objGrowUp.UpdateGrowUpType();
}

// House, spouses and banquets change the figures while the page is closed. The option in use stays, even when it is
// no longer affordable: only the year's upkeep lowers it.
void ChildItemContent::OnShown() {
    UpdateUI();
}

void ChildItemContent::UpdateUI() {
    UpdateUI_Character();
    radarMap.SetValues(entity->GetRadarValues());
    objGrowUp.SetActive(entity->lifeMode == ChildLifeMode::GrowUp);
    objAdult.SetActive(entity->lifeMode == ChildLifeMode::Free);
    // The post block is whatever the other two leave over. A mode added to ChildLifeMode would
    // therefore land here, and in the last branch of UpdateUI_Post.
    objPost.SetActive(!objGrowUp.IsActive() && !objAdult.IsActive());
    if (objPost.IsActive()) UpdateUI_Post();
    UpdateUI_Buffs();
}

void ChildItemContent::UpdateUI_Character() {
    for (std::size_t i = 0; i < txCharacter.size(); ++i) {
        const CharacterData& trait = entity->characters[i];
        // A closed slot shows the age from openCharacterAge at the same index, so the second slot
        // reads 3 until its trait is enabled. The texts, traits and ages must therefore keep the
        // same order and length.
        txCharacter[i].SetText(trait.tag_enable
                                   ? Util::ToLanguageText(trait.name)
                                   : Util::ToLanguageText("tx_ui_characterOpenAge", ChildEntity::openCharacterAge[i]));
        txCharacter[i].SetTone(trait.tag_enable ? ToneOf(trait) : ui::Tone::Default);
    }
    objBtnChangeCharacter.SetActive(Player::Instance().adjHeirloom_4008_1 != 0);
}

void ChildItemContent::UpdateUI_Post() {
    using NumConverFunTool::UnitConverMOB;
    const auto show = [](ui::Text& title, const char* titleKey, ui::Text& figure, std::string value) {
        title.SetText(Util::ToLanguageText(titleKey));
        figure.SetText(std::move(value));
    };

    // The bank has a single figure. txEarning hangs under this title, so hiding the title hides
    // both. Setting it before the branches brings the pair back when the child moves from the bank
    // to another post.
    txEarningTitle.SetActive(entity->lifeMode != ChildLifeMode::Host_Bank);
    if (entity->lifeMode == ChildLifeMode::Host_Bank) {
        txPost.SetText(Util::ToLanguageText("tx_code_childTabAsHostTitle", entity->hostData_bank->GetTitle()));
        show(txShareTitle, "tx_ui_childRiskSway", txShare,
             SignedPerCent(BankArea_Main::ManagerSway(entity->hostCoefficient_Bank)));
    } else if (entity->lifeMode == ChildLifeMode::Host_Industry) {
        // The handle is followed without a test, so lifeMode may be Host_Industry only while
        // hostData_industry points to a business.
        const IndustryData& business = *entity->hostData_industry->GetData();
        txPost.SetText(Util::ToLanguageText("tx_code_childTabAsHostTitle", Util::ToLanguageText(business.name)));
        show(txEarningTitle, "tx_ui_childBusinessValue", txEarning, UnitConverMOB(business.cur_Value));
        // The coefficient runs from -1 to 1 and is shown in per cent: 0.25 becomes 25.
        show(txShareTitle, "tx_ui_childIncomeSway", txShare,
             SignedPerCent(FloorToInt(100 * entity->hostCoefficient_Industry)));
    } else {
        // Both kinds of job come here. A scholar is paid in reputation, so annualReputation stands
        // under both titles; the others show their salary and what they pay back.
        const bool scholar = entity->lifeMode == ChildLifeMode::CarveOut_Scholar;
        txPost.SetText(Util::ToLanguageText("tx_ui_childCarveOutDiscribe", entity->GetJobName()));
        show(txEarningTitle, scholar ? "tx_ui_childFame" : "tx_ui_childSalary", txEarning,
             UnitConverMOB(scholar ? entity->annualReputation : entity->AnnualSalary()));
        show(txShareTitle, "tx_ui_childPayBack", txShare,
             UnitConverMOB(scholar ? entity->annualReputation : entity->PayBackMoney()));
    }
}

void ChildItemContent::UpdateUI_Buffs() {
    const int house = GameCtrl::instance->houseCtrl->curHouse->ID;
    iconBuff.SetActive(house == kSalaryHouse || house == kLearningHouse);
    // Without either house the second picture is set too, but the line above has hidden the icon.
    iconBuff.SetSprite(Util::ToLanguageImg(house == kSalaryHouse ? "house_1007" : "house_1012"));
    iconBuff_gui.SetActive(Player::Instance().adjBanquet_3004 != 0);
}

void ChildItemContent::WorkBySelf() {
    // SendToWork only queues its news, so ShowHintText has to follow it.
    SendToWork(*entity);
    GameHintCtrl::instance->ShowHintText();
}

void ChildItemContent::ShowAsHostAskTab() {
    GameCtrl::instance->childDelegate->Init(entity);
}
void ChildItemContent::CallBackHome() {
    GameCtrl::instance->childShow->childBeBackAsk.Init(entity);
}

void ChildItemContent::ShowChangeCharacterTab() {
    SoundCtrl::Play(SoundType::Click);
    // The traits open with age, so a young child may have none enabled. Then there is nothing to
    // exchange, and the player gets a message in place of the dialog.
    if (std::ranges::any_of(entity->characters, &CharacterData::tag_enable)) {
        GameCtrl::instance->childShow->childChangeCharacter.Show(entity);
    } else {
        GameHintCtrl::instance->Tell(Util::ToLanguageText("tx_ui_noCharacterCanChange"));
    }
}
