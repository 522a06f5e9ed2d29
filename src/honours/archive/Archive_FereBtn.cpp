/*
 * Shows one spouse card in one of three states: locked, unlocked but never married, or married.
 * ShowMsg works the state out from the profile and enables the button for a married spouse alone;
 * a click hands the page the copy that ShowMsg made, so ShowMsg has to run first.
 */
#include "honours/archive/Archive_FereBtn.h"

#include "family/spouses/FerePersonBase.h"
#include "foundation/player/GameDataController.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "honours/archive/Archive_FereCtrl.h"
#include "honours/calendar/SignInRules.h"
#include "shop/spouses/StoreUnlockFere.h"

namespace {

constexpr auto kSilhouette = "#000000";

int MarriedCount(int fereID) {
    const LocalSelfJsonData& profile = PlayerPrfsTools::PlayData;
    const FereMarriedList& lists = profile.fereMarriedList;
    // The counts are kept in two lists, picked by the sex chosen for spouses; a spouse without an
    // entry counts as never married.
    for (const FereMarried& entry :
         profile.fereSex == Sex::Female ? lists.FemaleFereMarriedList : lists.MaleFereMarriedList) {
        if (entry.fereID == fereID) return entry.marriedCount;
    }
    return 0;
}

}  // namespace

Archive_FereBtn::Archive_FereBtn(ui::Node* parent, std::string name, Archive_FereCtrl& page, int fereID)
    : Panel(parent, std::move(name)), archive_FereCtrl(page), fereID(fereID) {}

void Archive_FereBtn::ShowMsg() {
    // Copied anew each time, because the chosen sex may have changed since the last call.
    curFere = FerePersonDataDBModel::CopyOf(fereID, PlayerPrfsTools::PlayData.fereSex);
    const bool isLocked = IsLock(fereID);
    // A locked spouse counts as unmarried, even with marriages on record, so the card stays a
    // silhouette.
    const int marriages = isLocked ? 0 : MarriedCount(fereID);

    Text_Name.SetText(curFere->GetName());
    Img_Head.SetSprite(curFere->GetHalfIcon());
    Img_Head.SetTint(marriages > 0 ? "" : kSilhouette);
    Img_Lock.SetActive(isLocked);
    btn.SetInteractable(marriages > 0);
    if (marriages > 0) {
        Text_MarriedCount.SetText(ToText(marriages) + Util::ToLanguageText("tx_code_Married"));
    } else {
        Text_MarriedCount.SetText(Util::ToLanguageText(isLocked ? "tx_code_LockFere_Archive" : "tx_code_Spinsterhood"));
    }
}

bool Archive_FereBtn::IsLock(int fereID) {
    const LocalSelfJsonData& profile = PlayerPrfsTools::PlayData;
    if (GameDataController::Appointment_Persons_Datas.at(fereID)->tag_BelongOnHook) return true;
    // The first source that applies decides: a calendar spouse is not looked up in the shop as
    // well.
    if (GameDataController::Instance().dicSignIn7Fere.contains(fereID))
        return !SignInRules::CheckFereUnlock(profile, fereID);
    if (fereID == GameDataController::firstChargeAwardFereID) return !profile.isUnlockFirstChargeFere;
    // With a negative index the answer is false: a spouse that none of these sources holds back is
    // unlocked.
    return StoreUnlockFere::GetSaveIndex(fereID) >= 0 && !StoreUnlockFere::IsUnlocked(fereID);
}

void Archive_FereBtn::Btn_ShoweMsg() {
    SoundCtrl::Play(SoundType::Click);
    archive_FereCtrl.ShowDetail(curFere);
}
