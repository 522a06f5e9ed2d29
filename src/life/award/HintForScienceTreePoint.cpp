/*
 * Shows the points of a finished life and runs the offer to triple them. SetMsg stores the amount
 * and decides whether the offer is open; the video and the ticket then both end in Triple, which
 * pays, counts the use and saves. Whether objBtns is active tells if the offer still stands, and
 * Triple hides it. Subclasses change only which video is asked for and what OnTripled does.
 */
#include "life/award/HintForScienceTreePoint.h"

#include "foundation/player/GameDataController.h"
#include "foundation/player/Global.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "online/account/DataController.h"
#include "online/analytics/Track.h"
#include "ranked/settlement/QualifyingSettlement.h"
#include "shop/ads/ADManager.h"

void HintForScienceTreePoint::SetMsg(const std::string& point) {
    const LocalSelfJsonData& profile = PlayerPrfsTools::PlayData;
    constexpr int limit = GameDataController::doubleTalentPointTime;
    // Triple works from this number, so SetMsg has to run before any reward is granted.
    curPoint = Util::ToFloat(point);
    txTitlePoiont.SetText(point);
    // Shows what is left, not what is used: with a limit of 5 and 2 used it reads (3/5).
    txSurplus.SetText(Format("({0}/{1})", limit - profile.doublePointTimes_AD, limit));
    objBtns.SetActive(profile.doublePointTimes_AD < limit && profile.allRound != 1);
    // The background closes the popup only after a tripling. Until then objBtn_GetAtOnce does,
    // which lies outside objBtns and so stays when there is no offer.
    btnBgBt.SetInteractable(false);
    SetActive(true);
}

void HintForScienceTreePoint::WatchAD() {
    ADManager::Instance().ShowAdOnDoubleScienceTree();
}

void HintForScienceTreePoint::GrantByVideo() {
    if (!objBtns.IsActive()) return;  // a ticket was quicker
    Triple("广告");
    // Comes after Triple, so that the upload follows the change and the local save.
    DataController::AutoUploadUserData();
}

void HintForScienceTreePoint::GetADRewardFreeTicket() {
    const auto grant = [this] {
        Global::tag_DoubelSciencePointAD = false;  // a video left early is no longer owed
        Triple("免看券");
    };
    m_StoreAndTicket.SpendTicket(grant, StoreAndTicket::Shortage::HidesOffer);
}

void HintForScienceTreePoint::Triple(const char* reason) {
    LocalSelfJsonData& profile = PlayerPrfsTools::PlayData;
    // The profile already holds the earned points, so tripling adds two more shares: 30 earned
    // gives 60 extra, and the title then shows 90.
    const double extraPoints = 2 * curPoint;
    profile.talentPoint += extraPoints;
    ++profile.doublePointTimes_AD;
    // Called before the save, so that whatever an override changes in the profile is saved along
    // with the points.
    OnTripled(extraPoints, reason);
    PlayerPrfsTools::SaveUserData();

    txTitlePoiont.SetText(ToText(curPoint + extraPoints));
    objBtns.SetActive(false);
    btnBgBt.SetInteractable(true);
    SoundCtrl::Play(SoundType::Click);
    SetActive(true);
}

void HintForScienceTreePoint::OnTripled(double extraPoints, const char* reason) {
    Track::Gained(Track::Resource::Point, extraPoints, reason);
    SoundCtrl::Play(SoundType::AddMoney);
}

void HintForScienceTreePoint::Close() {
    SoundCtrl::Play(SoundType::Close);
    SetActive(false);
    GameHintCtrl::instance->ShowHintText();
}

void HintForScienceTreePoint_Qualify::WatchAD() {
    ADManager::Instance().ShowAdOnDoubleScienceTree_Qualifying();
}

void HintForScienceTreePoint_Qualify::OnTripled(double /*extraPoints*/, const char* /*reason*/) {
    // Replaces the base method, so a ranked award neither reports to analytics nor plays the money
    // sound here. Triple has already added the points.
    GameCtrl::instance->qualifyingSettlement->WriteTalentPointReward();
}

void HintForScienceTreePoint_Drama::WatchAD() {
    ADManager::Instance().ShowAdOnDoubleScienceTree_Drama();
}
