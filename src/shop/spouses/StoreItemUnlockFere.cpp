/*
 * Draws one spouse's card and sells the unlock for diamonds. UpdateUI fetches the spouse for the
 * sex stored in the profile and redraws the pictures, the name and the lock state. A purchase
 * marks the spouse's slot in the profile, saves and reports it, then redraws the card, refreshes
 * the balances and presents the spouse. The card refers to its page and its table row without
 * owning them, so both must outlive it.
 */
#include "shop/spouses/StoreItemUnlockFere.h"

#include "family/spouses/FerePersonBase.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/util/Util.h"
#include "honours/archive/Archive_FereCtrl.h"
#include "online/account/DataController.h"
#include "online/analytics/Track.h"
#include "shop/CurrentScene.h"
#include "shop/spouses/StoreUnlockFereHint.h"
#include "shop/store/StoreCtrl.h"
#include "shop/store/StoreData.h"

StoreItemUnlockFere::StoreItemUnlockFere(ui::Node* parent, std::string name, StoreUnlockFere& page,
                                         const StoreData& curFereData)
    : Panel(parent, std::move(name)), m_StoreUnlockFere(page), curFereStoreData(curFereData) {
    // This comes first because it sets curFere, which the skill text below dereferences.
    UpdateUI();
    text_Skill.SetText(Util::ToLanguageText("tx_code_FereSkill_Archive") + Archive_FereCtrl::GetSkillWord(*curFere));
    text_Price.SetText(Util::ToLanguageText("tx_code_StoreUnlockFerePrice", Cost()));
}

double StoreItemUnlockFere::Cost() const {
    return curFereStoreData.cost;
}

bool StoreItemUnlockFere::IsLocked() const {
    return !StoreUnlockFere::IsUnlocked(curFereStoreData.fereID);
}

void StoreItemUnlockFere::UpdateUI() {
    curFere = FerePersonDataDBModel::CopyOf(curFereStoreData.fereID, PlayerPrfsTools::PlayData.fereSex);
    img_fere.SetSprite(curFere->GetIcon());
    imgHead.SetSprite(curFere->GetIconHead());
    imgHead.SetGrey(IsLocked());
    text_Name.SetText(curFere->GetName());
    text_Price.SetActive(IsLocked());
    // Hiding the button keeps an unlocked spouse from being bought again.
    goUnlock.SetActive(IsLocked());
}

void StoreItemUnlockFere::BtnTryUnlock() {
    LocalSelfJsonData& profile = PlayerPrfsTools::PlayData;
    // A balance equal to the price is enough.
    if (Cost() > profile.diamond) return StoreCtrl::instance->ShowDiamongNotEnough();

    profile.diamond -= Cost();
    // The slot is not -1 here, as StoreUnlockFere::AddCard makes cards only for spouses that have
    // one.
    profile.isUnlockFere_Store[StoreUnlockFere::GetSaveIndex(curFereStoreData.fereID)] = true;
    PlayerPrfsTools::SaveUserData();
    Track::Spent(Track::Resource::Diamond, Cost(), "解锁");
    Track::Event("unlock", {{"role_id", curFereStoreData.ID},
                            {"role_name", Util::ToLanguageText(curFereStoreData.corner)},
                            {"unlock_cost", Cost()}});
    DataController::AutoUploadUserData();

    UpdateUI();
    shop::RefreshBalances();
    StoreUnlockFereHint::instance->Show(*curFere, curFereStoreData);
}

void StoreItemUnlockFere::OnClickFere() {
    m_StoreUnlockFere.PlaySound(*curFere);
}
