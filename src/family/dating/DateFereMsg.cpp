/*
 * Shows one candidate and carries a date or a proposal through to its end. The page's own button
 * and the matchmaker's dialog both lead to `Court`, which chooses between a date, a refusal and a
 * wedding. `ActMarry` performs the wedding and `JoinSets` brings the spouse into the sets. They
 * work on `curFere`, so `Init` has to run first, and `SetMsg` repaints the price and favour after
 * a change.
 */
#include "family/dating/DateFereMsg.h"

#include <utility>

#include "economy/house/HouseCtrl.h"
#include "family/dating/DateCtrl.h"
#include "family/dating/DatePrices.h"
#include "family/home/FereCtrl.h"
#include "family/spouses/FamilyRules.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Player.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "heirlooms/skills/HeirloomSkill.h"
#include "honours/achievements/AchievementCtrl.h"
#include "life/game/GameCtrl.h"
#include "life/guides/GuidCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "online/analytics/StatsSDKInit.h"
#include "online/analytics/Track.h"

namespace {
constexpr double unlockExplainMoney = 20'000;

bool IsHouseFull() {
    // Compares by value even if one side is signed and the other is not. With a limit of 3, the
    // third spouse makes the house full.
    return std::cmp_greater_equal(Player::Instance().listFere.size(),
                                  GameCtrl::instance->houseCtrl->curHouse->FereLimit());
}

std::vector<SoundType> CandidateVoices() {
    std::vector<SoundType> voices;
    for (const auto& [id, fere] : DateCtrl::instance->dicFere) {
        // Two voices for each candidate who has been met; `tag_Marry` is not looked at, so spouses
        // can be among them.
        if (fere->tag_Show) voices.insert(voices.end(), {fere->GetBeforeMgSound(), fere->GetRejectSound()});
    }
    return voices;
}
}  // namespace

void DateFereMsg::Init(std::shared_ptr<FerePersonBase> fere) {
    curFere = std::move(fere);
    ShowFereWord();
    SetMsg();
    SetActive(true);
}

void DateFereMsg::SetMsg() {
    icon.SetSprite(curFere->GetIcon());
    txName.SetText(curFere->GetName());
    imgProperty.SetSprite(PropertyBase::GetPropertyPicture(curFere->property.GetPropertyType()));
    txProperty.SetText(curFere->property.name);
    m_slider.SetRange(0, FerePersonBase::kMarriedFavour);
    m_slider.SetValue(curFere->curGoodFeeling);
    txGoodfeeling.SetText(Util::ToLanguageText("tx_code_matchValue", curFere->curGoodFeeling));
    txAssociateCost.SetText(Util::ToLanguageText("tx_code_associateCost", curFere->AssociateCost()));
    btnAssociate.SetText(
        Util::ToLanguageText(curFere->IsReadyForProposal() ? "tx_ui_datePropose" : "tx_ui_dateInvite"));
    ShowAffordable(btnAssociate, curFere->AssociateCost());
}

void DateFereMsg::Associate() {
    // `Court` charges without looking at the cash, so the test has to come before the call.
    if (!CanAfford(curFere->AssociateCost())) return;
    SoundCtrl::Play(SoundType::Date);
    Court(Asked::InPerson);
}

void DateFereMsg::Court(Asked asked) {
    // Read before the favour moves. A date that fills the favour is still a date, and the proposal
    // takes another call.
    const bool proposal = curFere->IsReadyForProposal();
    // The house comes before the marriage condition, so with a full house the candidate is not
    // asked at all. Both refusals return above the charge and cost nothing.
    if (proposal && IsHouseFull()) {
        RefuseForFullHouse(asked);
        return;
    }
    if (proposal && !curFere->MarryCondition()) {
        if (asked == Asked::InPerson) {
            ShowReject();
        } else {
            GameHintCtrl::instance->Tell(curFere->GetRejectionWords());
        }
        return;
    }

    // Charged while the favour is still the one for which `SetMsg` showed the price.
    Player::Instance().money -= curFere->AssociateCost();
    if (!proposal) {
        curFere->ChangeGoodFeelingUp();
    } else if (curFere->ID == FereId::FoxSpirit && !curFere->tag_ignoreMarryCondition) {
        // The money is taken by now, but the wedding is not made here. With the condition waived,
        // this candidate marries straight away like the others.
        fereSpecialMarryAsk2006.Show(*curFere);
    } else {
        ActMarry();
    }
    SetMsg();
    // The list row shows the same favour, so it is painted again too.
    DateCtrl::instance->RefreshFereGoodfeeling();
}

void DateFereMsg::RefuseForFullHouse(Asked asked) {
    GameHintCtrl::instance->Tell(Util::ToLanguageText("tx_code_fereIsFull"));
    if (!PlayerPrfsTools::PlayData.tag_FirstTimeIn) return;

    // The guide goes on from here to the house.
    GameHintCtrl::instance->checkGuid = true;
    // The matchmaker's path leaves the guide open.
    if (asked == Asked::InPerson) {
        GuidCtrl::instance->closeGuid();
    }
    // Reached only with `tag_FirstTimeIn` set; otherwise the detail stays open behind the hint.
    SetActive(false);
}

void DateFereMsg::ActMarry() {
    curFere->tag_Marry = true;
    StatsSDKInit::SendEvent("fere", ToText(curFere->ID));
    Track::LifeEvent("get_fere", {{"heirloom_id", curFere->ID}});
    SoundCtrl::Play(SoundType::Merry);
    GameDataController::RecordFere(curFere->ID);
    curFere->ChangeGoodFeelingUp();

    curFere->Marry();
    Player::Instance().listFere.push_back(curFere);
    AchievementCtrl::Achievement1002();
    // The imitator joins `listFere`, and so counts towards the house limit, but is not put into
    // the sets from here.
    if (curFere->ID != FereId::Imitator) JoinSets();

    GameCtrl::instance->fereCtrl->UpdateUI();
    DateCtrl::instance->ShowNoneText();
    SetActive(false);
    GameHintCtrl::instance->ShowHintText();
}

void DateFereMsg::JoinSets() const {
    Player& player = Player::Instance();
    const DateCtrl& dating = *DateCtrl::instance;
    // Taken before the spouse is added, to tell afterwards whether this wedding completed a set.
    const int setsBefore = dating.GetSetCount();
    player.AddOrRemoveFere(curFere, true);
    player.CombineFere();
    player.UpdateFereSkillMul();

    const int sets = dating.GetSetCount();
    // Going from 0 sets to 1 brings a hint, staying at 1 does not, and a count above
    // `combineLimit` passes in silence.
    if (sets <= setsBefore || sets > FamilyRules::combineLimit) return;
    if (dating.tag_harmoney) {
        HeirloomSkill::OnlyShowHint(HeirloomSkill::kHarmony);
    } else {
        GameHintCtrl::instance->ShowOtherInformEventHint(Util::ToLanguageText("tx_ui_HarmonyUp"), SoundType::PopTab,
                                                         true, HintType_GameOther::FereCombineTip);
    }
}

void DateFereMsg::ShowFereWord() const {
    SoundCtrl::Play(curFere->GetBeforeMgSound());
}

void DateFereMsg::OnClickClose() {
    SoundCtrl::Play(SoundType::Close, curFere->GetBeforeMgSound());
    SetActive(false);
}

void DateFereMsg::ShowReject() {
    imgReject.SetSprite(curFere->GetHalfIcon());
    txReject.SetText(CleanHintText(curFere->GetRejectionWords()));
    UpdateRejectBtnUI();
    objMarriageReject.SetActive(true);
    SoundCtrl::Play(curFere->GetRejectSound(), CandidateVoices());
}

void DateFereMsg::UpdateRejectBtnUI() {
    // Either the condition or the button that sells it is visible. The other's text is set as
    // well, but stays hidden.
    const bool revealed = curFere->tag_unlockMarriageLogic;
    txCondition.SetActive(revealed);
    txCondition.SetText(curFere->GetMarryConditionLogic());
    btnExplainReject.SetActive(!revealed);
    btnExplainReject.SetText(Util::ToLanguageText("tx_ui_dateUnlockExplainCost", unlockExplainMoney));
    btnExplainReject.SetInteractable(Player::Instance().money >= unlockExplainMoney);
}

void DateFereMsg::UnlockMarriageLogic() {
    Player& player = Player::Instance();
    if (player.money < unlockExplainMoney) return;
    player.money -= unlockExplainMoney;
    // The tag belongs to the candidate, so a later refusal by the same one shows the condition
    // without another payment.
    curFere->tag_unlockMarriageLogic = true;
    UpdateRejectBtnUI();
    // The cash has fallen, so the detail behind must judge again whether the next date can be
    // paid.
    SetMsg();
}

void DateFereMsg::OnClickCloseReject() {
    SoundCtrl::Stop(curFere->GetRejectSound());
    objMarriageReject.SetActive(false);
}
