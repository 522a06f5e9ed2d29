// What each placement's video grants. A grant belongs to the panel that offered it, which a ticket reaches too; when
// that panel is gone there is nothing to grant.

#include "economy/industry/IndustryCtrl.h"
#include "economy/market/GoodsShop.h"
#include "family/dating/DateCtrl.h"
#include "foundation/menu/MainCtrl.h"
#include "heirlooms/draws/HeirloomLottery.h"
#include "honours/missions/DailyMissionCtrl.h"
#include "life/award/HintForScienceTreePoint.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "life/mood/ModEventTip.h"
#include "life/retirement/BeforeGameOver.h"
#include "online/analytics/StatsSDKInit.h"
#include "port/offers/IncomePopups.h"
#include "port/screen/HookUICtrl.h"
#include "seasons/window/DramaShow_Main.h"
#include "shop/ads/ADManager.h"
#include "shop/offers/WatchADAddMoney.h"
#include "shop/offers/WatchADAddMoneyNew.h"
#include "shop/offers/WatchADGetDiamond.h"

// Called for a placement whose flag was up when the reward came. It does not ask whether the
// reward was due: limits are checked before the video, and counting is left to the panels. A test
// covers the scene controller or the panel's own `instance`; members reached through a controller
// are taken to exist while it does.
void ADManager::Grant(Placement placement) {
    // There is no default case. A new placement without a case of its own would grant nothing and
    // still be reported below.
    switch (placement) {
        case Placement::DelayRetirement:
            if (GameCtrl::instance) GameCtrl::instance->beforeGameOver_UI->GrantExtension();
            // Leaves the function instead of the switch, so this placement alone skips the `ADPay`
            // report at the end.
            return;
        case Placement::MoneyOffer:
            if (WatchADAddMoney::instance) WatchADAddMoney::instance->WatchMovicADReward();
            break;
        case Placement::AgeOffer:
            // Despite its name, this is also what a watched video leads to.
            if (WatchADAddMoneyNew::instance) WatchADAddMoneyNew::instance->RewardWithoutAD();
            break;
        case Placement::IndustryIncome:
            if (GameCtrl::instance) GameCtrl::instance->industryCtrl->industryADAsk.RewardAD();
            break;
        case Placement::HeirloomBox:
            if (MainCtrl::instance) MainCtrl::instance->heirloomLottery->RollHeirloomADBoxReward();
            break;
        case Placement::Diamonds:
            // The day's limit was tested in `ADGetDiamond` before the video began and is not
            // tested again here.
            if (WatchADGetDiamond::instance) WatchADGetDiamond::instance->DiamondADReward();
            break;
        case Placement::TalentPoints:
            // Ordinary, ranked and scenario lives each have their own talent point panel. The
            // placement is all that survives the video, so it has to tell the three apart.
            if (GameCtrl::instance) GameCtrl::instance->hintForScienceTreePoint->GrantByVideo();
            break;
        case Placement::TalentPointsRanked:
            if (GameCtrl::instance) GameCtrl::instance->hintForScienceTreePoint_quailty->GrantByVideo();
            break;
        case Placement::TalentPointsScenario:
            if (GameCtrl::instance) GameCtrl::instance->hintForScienceTreePoint_drama->GrantByVideo();
            break;
        case Placement::ScenarioPlay:
            // Raises the video count, gives the run back and saves, all in `AddPlayTime`; the
            // button that asked for the video changed nothing.
            if (MainCtrl::instance) MainCtrl::instance->dramaShow_Main->AddPlayTime();
            break;
        case Placement::PackRoom:
            if (GameCtrl::instance) GameCtrl::instance->goodsPack->m_BuyPackRoom.GrantFreeRooms();
            break;
        case Placement::RefreshSpouses:
            // Dating has an instance of its own to test, while the market's refresh below is
            // reached through the life's controller.
            if (DateCtrl::instance) DateCtrl::instance->ad_Refesh_Ctrl.DoRefeshFere();
            break;
        case Placement::RefreshMarket:
            if (GameCtrl::instance) GameCtrl::instance->goodsShop->ad_Refesh_Ctrl.GrantRefresh();
            break;
        case Placement::AvoidMoodEvent:
            if (GameHintCtrl::instance) GameHintCtrl::instance->modEventTip->ModAdReward();
            break;
        case Placement::PortSpeed:
            if (HookUICtrl::instance) HookUICtrl::instance->m_adSpeedCtrl.GrantHour();
            break;
        case Placement::PortOfflineIncome:
            // Tests the popup itself and not the port's screen, so if it has gone by the time the
            // reward comes, the grant is dropped.
            if (HookOfflineTip::instance) HookOfflineTip::instance->DoubleOffIncome();
            break;
        case Placement::PortIncome:
            if (HookGetADIncome::instance) HookGetADIncome::instance->GetADIncome();
            break;
        case Placement::DailyMission:
            if (DailyMissionCtrl::instance) DailyMissionCtrl::instance->GetAwardAD();
            break;
    }
    // Reached by all the cases that break, even when the panel was gone and nothing was granted.
    StatsSDKInit::ADPay();
}
