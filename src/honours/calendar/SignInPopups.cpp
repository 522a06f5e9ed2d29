/*
 * Shows sign-in rewards in pop-ups. SignInRewardDetail_7 and SignInRewardGetHint_7 choose their
 * words and pass the row to the shared Show, which works out whether it holds a payout, a spouse,
 * an heirloom or a roll and shows the matching parts. SignInRewardAniCtrl stands apart and plays
 * the opening of a drawn heirloom.
 */
#include "honours/calendar/SignInPopups.h"

#include "family/spouses/FerePersonBase.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "honours/calendar/SignInReward.h"

SignInRewardPopup::SignInRewardPopup(ui::Node* parent, std::string name, const char* titleKey)
    : Dialog(parent, std::move(name), ui::View{"SignInRewardPopup"}), titleKey(titleKey) {}

void SignInRewardPopup::Show(const SignInReward_7_Data& row, const std::string& words) {
    const auto payout = SignInReward::GetPayout(row);
    const auto fere = SignInReward::GetFere(row);
    const auto face = SignInReward::GetHeirloom(row);

    txTitle.SetText(Util::ToLanguageText(titleKey));
    icon.SetActive(payout || row.IsRoll());
    // A roll without a payout gets the casket picture instead.
    icon.SetSprite(payout ? payout->GetPicture() : Util::ToLanguageImg("honour_casket"));
    txAmount.SetText(payout ? ToText(payout->amount) : "");
    portrait.SetActive(fere != nullptr);
    if (fere) portrait.SetSprite(fere->GetIcon());
    // Hidden first, since an earlier reward may have left an heirloom showing in this pop-up.
    heirloom.SetActive(false);
    if (face) heirloom.Show(*face);
    txWords.SetActive(!words.empty());
    txWords.SetText(words);
    SetActive(true);
}

void SignInRewardPopup::Close() {
    SoundCtrl::Play(SoundType::Close);
    SetActive(false);
}

void SignInRewardDetail_7::Init(const SignInReward_7_Data& row) {
    const auto fere = SignInReward::GetFere(row);
    // A male spouse has words of his own: a rewardWord of "x" becomes the key "x_male".
    Show(row, Util::ToLanguageText(fere && fere->sex == Sex::Male ? row.rewardWord + "_male" : row.rewardWord));
    if (!fere) return;
    voice = fere->GetBeforeMgSound();
    SoundCtrl::Play(voice);
}

void SignInRewardDetail_7::OnHidden() {
    // The voice ends with the pop-up, and the reset keeps a second hiding from stopping it again.
    if (voice != SoundType::None) SoundCtrl::Stop(std::exchange(voice, SoundType::None));
}

void SignInRewardGetHint_7::Init(const SignInReward_7_Data& row) {
    if (const auto fere = SignInReward::GetFere(row)) {
        // For a spouse with ID 12 the key ends in "GetFere_12", and the spouse's name is passed to
        // fill the text.
        Show(row, Util::ToLanguageText(Format("tx_code_signIn7RewardWord_GetFere_{0}", fere->ID), fere->GetName()));
    } else {
        // Without a roll the words are empty, which makes Show hide the text.
        Show(row, row.IsRoll() ? Util::ToLanguageText(row.dayDiscribe) : "");
    }
}

void SignInRewardAniCtrl::Play(const HeirloomFace& drawn) {
    heirloom.Show(drawn);
    SetActive(true);
    // Starts once the heirloom is filled in and the pop-up is active; the sound is left to
    // PlaySound_HeirloomOpen.
    pd.Play("open");
}

void SignInRewardAniCtrl::PlaySound_HeirloomOpen() {
    SoundCtrl::Play(SoundType::HeirloomOpen);
}
