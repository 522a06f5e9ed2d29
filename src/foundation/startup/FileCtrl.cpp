/*
 * Loads the tables in small groups inside a routine, giving up control between groups so that
 * frames can be drawn and the loading bar can move. `MainLoading::LoadData` starts it beside the
 * bar's own routine. At the end it raises the finished flag and hands over to the overlay, which
 * starts the music and the menu.
 */
#include "foundation/startup/FileCtrl.h"

#include "economy/army/ArmyTables.h"
#include "economy/house/HouseData.h"
#include "economy/industry/IndustryData.h"
#include "economy/market/GoodsData.h"
#include "economy/salt/SalinaData.h"
#include "family/children/ChildTables.h"
#include "family/spouses/FereEvaluate.h"
#include "family/spouses/FerePersonData.h"
#include "foundation/menu/MainCtrl.h"
#include "foundation/naming/SensitiveWordDBModel.h"
#include "foundation/player/GameDataController.h"
#include "foundation/sound/SoundDBModel.h"
#include "foundation/util/Util.h"
#include "heirlooms/collection/HeirloomCtrl.h"
#include "heirlooms/talents/TalentDataDBModel.h"
#include "honours/achievements/AchievementData.h"
#include "honours/calendar/SignInReward_7_Data.h"
#include "life/events/DailyEventData.h"
#include "life/game_over/GameOverTables.h"
#include "ranked/duel/ChallengeData.h"
#include "ranked/grade/QualifyCtrl.h"
#include "seasons/DramaTables.h"
#include "shop/store/StoreData.h"

namespace {

// The wait after a group. The seven such waits add at least 0.14 seconds to the start, whatever
// the tables take.
constexpr float kStepSeconds = 0.02f;

}  // namespace

Routine FileCtrl::Init() {
    // Leads to `SoundCtrl::Init`, which builds the audio sources from the rows, so they are ready
    // before `LoadOver` asks for the menu's music.
    SoundDBModel::Instance().Init();
    SensitiveWordDBModel::Instance().Init();
    co_await Seconds(kStepSeconds);

    AchievementDataDBModel::Instance().Init();

    GoodsDataDBModel::Instance().Init();

    Remark_Content_dataDBModel::Instance().Init();
    Remark_Condition_dataDBModel::Instance().Init();
    co_await Seconds(kStepSeconds);

    // The result is dropped on purpose: the first use of a loader is what loads its table. Loaders
    // with set-up of their own have `Init` called as well.
    IndustryDataDBModel::Instance();
    HouseDataDBModel::Instance();

    FerePersonDataDBModel::Instance().Init();

    SalinaConfigDataDBModel::Instance();
    SalinaExploitStateDBModel::Instance();
    SalinaEventDBModel::Instance();
    SalinaDataDBModel::Instance();
    co_await Seconds(kStepSeconds);

    TalentDataDBModel::Instance().Init();
    HeirloomBoxTriggerDataDBModel::Instance();
    HeirloomCtrl::Instance().Init();
    co_await Seconds(kStepSeconds);

    DailyEventTriggerDataDBModel::Instance();
    DailyEventDataDBModel::Instance();

    StoreDataDBModel::Instance().Init();
    co_await Seconds(kStepSeconds);

    SignInReward_7_DataDBModel::Instance().Init();
    CharacterDataDBModel::Instance().Init();
    JobDataDBModel::Instance();

    QualifyCtrl::Instance().Init();
    co_await Seconds(kStepSeconds);

    ArmyTypeDataDBModel::Instance();
    ArmyQualityLuckyValueDataDBModel::Instance();
    GeneralDataDBModel::Instance();

    ChallengeDataDBModel::Instance();
    co_await Seconds(kStepSeconds);

    DramaSeasonDataDBModel::Instance();
    DramaSeasonData_S1DBModel::Instance();
    DramaSeasonData_S4_GoodsDBModel::Instance();
    DramaSeasonData_S4_EventsDBModel::Instance();

    FereEvaluateDBModel::Instance();
    co_await NextFrame();

    // From here on `MainLoading::LoadData` hides its overlay and does not start this routine
    // again.
    tag_finishInit = true;
    co_await NextFrame();

    // The main scene may not be there; the tables stay loaded and only the handover is left out.
    if (MainCtrl::instance) MainCtrl::instance->mainLoading.LoadOver();
}
