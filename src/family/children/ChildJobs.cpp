/*
 * Runs the dialogs that decide what a grown child does. Each Init takes a share of the child,
 * fills the dialog and shows it; the button handlers then change the child and close the dialog.
 * ChildSetJobAsk can pass the child on to ChildDelegate, whose Finish closes both.
 */
#include "family/children/ChildJobs.h"

#include "economy/bank/BankCtrl.h"
#include "economy/industry/Industry_Type_pf.h"
#include "family/children/ChildEntity.h"
#include "foundation/player/Player.h"
#include "foundation/util/Util.h"
#include "heirlooms/skills/HeirloomSkill.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"

namespace {

void TryHeirloom3004(ChildEntity& child) {
    // std::exchange reads the flag and clears it in one step, so the skill acts at most once for a
    // child, however often it changes its post.
    if (std::exchange(child.tag_actHeirloomSkill_3004, false))
        HeirloomSkill::ActEquipImdSkill(HeirloomSkill::kChildsEncounter);
}

}  // namespace

void SendToWork(ChildEntity& child) {
    SoundCtrl::Play(SoundType::Click);
    // The child takes its job before the message is put together, so that GetJobName answers for
    // the child as it now stands.
    child.GoToWork();
    GameHintCtrl::instance->ShowOtherInformEventHint(
        Util::ToLanguageText("tx_code_childBecome", child.GetShownName(), child.GetJobName()));
}

void ChildSetJobAsk::Init(std::shared_ptr<ChildEntity> child) {
    entity = std::move(child);
    icon.SetSprite(entity->GetSexIcon());
    txTitle.SetText(Util::ToLanguageText("tx_code_childWorkTips", entity->GetShownName()));
    radarMap.SetValues(entity->GetRadarValues());
    SetActive(true);
}

void ChildSetJobAsk::SelectJob() {
    SetActive(false);
    SendToWork(*entity);
    TryHeirloom3004(*entity);
    GameHintCtrl::instance->ShowHintText();
}

void ChildSetJobAsk::SelectHost() {
    // This dialog stays active under the list of businesses. Only a choice made there closes it,
    // through ChildDelegate::Finish.
    GameCtrl::instance->childDelegate->Init(entity);
}

void ChildSetJobAsk::Close() {
    SoundCtrl::Play(SoundType::Close);
    SetActive(false);
    GameHintCtrl::instance->ShowHintText();
}

void ChildDelegateItemBtn::Init(std::string picture, std::string name, std::string calling, const ChildEntity* manager,
                                ui::Control::Handler choose) {
    imgBusiness.SetSprite(std::move(picture));
    txName.SetText(std::move(name));
    txIndustryProperty.SetText(std::move(calling));
    // The manager may be null, when nobody runs the business; the icon is then hidden and
    // GetSexIcon is not called. The pointer is used here only and not kept.
    icon.SetActive(manager != nullptr);
    if (manager) icon.SetSprite(manager->GetSexIcon());
    btnChoose.SetHandler(std::move(choose));
}

void ChildDelegate::Init(std::shared_ptr<ChildEntity> child) {
    entity = std::move(child);
    // Both lists are built anew at each opening, so that they show the businesses and managers of
    // this moment.
    Init_Industry();
    Init_Bank();
    SetActive(true);
}

void ChildDelegate::Init_Industry() {
    industries.Clear();
    for (const Handle<Industry_Type_pf>& plot : Player::Instance().GetIndustryList()) {
        if (plot->state != IndustryState::Open) continue;
        const IndustryData& business = *plot->GetData();
        // The handler keeps its own copy of the plot's handle, since the loop's reference does not
        // last until the tap. The child is read through this, so it is the one given to the latest
        // Init.
        industries.Add().Init(Util::ToLanguageImg(business.open_iconPath), Util::ToLanguageText(business.name),
                              Industry_Type_pf::GetChildPropertyWord(business.industryType), business.childEntity.get(),
                              [this, plot] {
                                  entity->AsHost_Industry(*plot);
                                  TryHeirloom3004(*entity);
                                  Finish();
                              });
    }
}

void ChildDelegate::Init_Bank() {
    // The list is emptied before the test, so a bank that is not built leaves no row from an
    // earlier opening.
    banks.Clear();
    BankArea_Main& bank = GameCtrl::instance->bankCtrl->bankArea_Main;
    if (bank.state != BankState::Builded) return;
    banks.Add().Init(Util::ToLanguageImg("bank_main"), bank.name, Util::ToLanguageText("tx_ui_merchant"),
                     bank.childEntity.get(), [this, &bank] {
                         // The bank is captured by reference and must outlive the row.
                         entity->AsHost_Bank(bank);
                         Finish();
                     });
}

void ChildDelegate::Finish() {
    SoundCtrl::Play(SoundType::Click);
    SetActive(false);
    // The list can also be opened from the child's own panel, so the other dialog need not be
    // showing at this point.
    GameCtrl::instance->childSetJobAsk->SetActive(false);
    GameHintCtrl::instance->ShowHintText();
}

void ChildBeBackAsk::Init(std::shared_ptr<ChildEntity> child) {
    entity = std::move(child);
    txTitle.SetText(Util::ToLanguageText("tx_code_chileBeBackAsk", entity->GetShownName()));
    SetActive(true);
}

void ChildBeBackAsk::OK() {
    entity->GoBackHome();
    SetActive(false);
}
