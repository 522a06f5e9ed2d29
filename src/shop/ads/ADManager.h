#pragma once

#include <functional>

#include "engine/Event.h"
#include "engine/Singleton.h"
#include "shop/ads/AdMediationManager.h"
#include "shop/ads/ShadowPlay.h"

// The front of every rewarded video. A feature calls its placement, and is called back when the video has been watched.
class ADManager : public SingletonMono<ADManager> {
public:
    using SingletonMono::SingletonMono;

    // Placements in a life.
    void WatchAdAddMoney_Game() { m_Manager.Show(Placement::MoneyOffer); }
    void WatchAdAddMoney_Game_New() { m_Manager.Show(Placement::AgeOffer); }
    void WatchAdIndustry() { m_Manager.Show(Placement::IndustryIncome); }
    void ShowADOnGetPackRoom() { m_Manager.Show(Placement::PackRoom); }
    void ShowADOnRefeshFere() { m_Manager.Show(Placement::RefreshSpouses); }
    void ShowADOnRefeshShop() { m_Manager.Show(Placement::RefreshMarket); }
    void ShowADOnAvoid() { m_Manager.Show(Placement::AvoidMoodEvent); }

    // Placements at its end.
    void ShowRetireADAtOnce() { m_Manager.Show(Placement::DelayRetirement); }
    void ShowAdOnDoubleScienceTree() { m_Manager.Show(Placement::TalentPoints); }
    void ShowAdOnDoubleScienceTree_Qualifying() { m_Manager.Show(Placement::TalentPointsRanked); }
    void ShowAdOnDoubleScienceTree_Drama() { m_Manager.Show(Placement::TalentPointsScenario); }

    // Placements of the menu. Diamonds are offered in a life too, and refused once the day's videos are used up.
    void ADGetDiamond();
    void RollHeirloomADBox() { m_Manager.Show(Placement::HeirloomBox); }
    void ShowAddPlayTime_Drama() { m_Manager.Show(Placement::ScenarioPlay); }
    void ShowAdOnHookSpeed() { m_Manager.Show(Placement::PortSpeed); }
    void ShowAdOnHookDoubleIncome() { m_Manager.Show(Placement::PortOfflineIncome); }
    void ShowAdOnHook30Income() { m_Manager.Show(Placement::PortIncome); }
    void ShowAdOnDailyMissionDoubleIncome() { m_Manager.Show(Placement::DailyMission); }

    // Forgets the rewards of videos that were left early, so that none reaches into another life or scene.
    static void DropPendingRewards();

    // For the driver. `DelayDo` holds one call at a time and drops any other; the check event comes once a second.
    static void Grant(Placement placement);
    void DelayDo(std::function<void()> action, float waitTime);
    void AddCheckEvent(std::function<void(float)> eventAction);

    // A caller that hides its dialog for the video puts it here first; it is shown again if there is no video.
    Handle<ui::Node> objCache;

    ShadowPlay video{this, "video"};

private:
    void OnCreated() override;
    Routine Run();

    AdMediationManager m_Manager{*this, video};
    RoutineHandle delatEvent;
    Event<float> CheckEvent;
};
