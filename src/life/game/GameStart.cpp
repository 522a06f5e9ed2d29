// The start of a life.
#include "economy/army/ArmyCtrl.h"
#include "economy/bank/BankCtrl.h"
#include "economy/house/HouseCtrl.h"
#include "economy/industry/IndustryCtrl.h"
#include "economy/market/GoodsShop.h"
#include "economy/salt/BBCController.h"
#include "engine/Random.h"
#include "family/banquet/BanquetCtrl.h"
#include "family/entertainment/EntertainCtrl.h"
#include "family/poetry/PoetryCtrl.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Global.h"
#include "foundation/player/Player.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/startup/SceneLoadingCtrl.h"
#include "heirlooms/collection/HeirloomCtrl.h"
#include "heirlooms/skills/HeirloomSkill.h"
#include "heirlooms/skills/HeirloomsInLife.h"
#include "heirlooms/talents/TalentCtrl.h"
#include "honours/missions/DailyMissionState.h"
#include "life/events/DailyEventCtrl.h"
#include "life/game/GameCtrl.h"
#include "life/game/LifeAnalytics.h"
#include "life/guides/GuidCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "ranked/grade/QualifyCtrl.h"
#include "ranked/race/QualifyPKMsg.h"
#include "ranked/settlement/QualifyingSettlement.h"
#include "seasons/DramaCtrl.h"
#include "shop/store/StoreCtrl.h"

namespace {

// How many lives lie between two eased ones.
constexpr int kShortestWarmGap = 3;
constexpr int kLongestWarmGap = 6;

}  // namespace

void GameCtrl::Init() {
    SoundCtrl::PlayGameBg(true);
    m_SysBtnCtrl.RefeshSysBtn(sysBtnState);
    // This only starts the routine, whose work lies behind a wait for the next frame. The rest of
    // Init is therefore done before the life is counted or the player set up.
    OnClickBeginGame();
    ShowGoodsTip(false);

    storeCtrl->Init();

    DailyMissionState::Instance().InitValueInGame();
}

void GameCtrl::OnClickBeginGame() {
    Player::Instance().play_time = 0;
    LifeAnalytics::LifeStarted();
    StartRoutine(IEBeginGame());
}

// One step a frame, so that the loading bar keeps moving.
Routine GameCtrl::IEBeginGame() {
    Player& player = Player::Instance();
    co_await NextFrame();

    CountLife();
    dramaCtrl->Init();
    dramaCtrl->BeforeGameInit();
    // The button gets its first look here, normally the locked one, as showBBC starts out false;
    // CheckBBC below may change that.
    DoShowBBC();
    co_await EndOfFrame();

    GameDataController::Instance().init_game();

    armyCtrl->Init();

    co_await EndOfFrame();

    HeirloomCtrl::Instance().SetDicEquipEntity();
    GameHintCtrl::instance->heirloomTaste->CheckTasteHeirloom();

    player.Init();
    co_await EndOfFrame();

    industryCtrl->Init();
    houseCtrl->Init();

    heirloomShow_Game->Init();
    co_await EndOfFrame();

    goodsShop->UpdateShop(true);

    entertainCtrl->Init();

    dailyEventCtrl->Init();

    bankCtrl->Init();
    co_await EndOfFrame();

    m_PoetryCtrl->Init();
    co_await EndOfFrame();

    m_BanquetCtrl->Init();
    co_await EndOfFrame();

    // The skills act once the areas above have been set up, and before the bar and the first
    // record of the total are made, so that both include what the skills bring.
    HeirloomSkill::ActEquipNotImdSkill();
    TalentCtrl::Instance().ActSkill();
    UpdateUI_Age();
    player.RecordByTotalMoney();
    // Without this the first OnUpdate would take the starting money for a gain and play the pulse.
    current_Money = player.money;
    UpdateUI_AssetLv();
    // A life that starts with 1e8 or more in total assets gets its tip here, before any turn is
    // played.
    CheckBBC();
    const bool ranked = QualifyCtrl::Instance().tag_qualifyMode;
    if (ranked) {
        InitQualifyUI();
        qualifyingSettlement->SubIntegralOnStarting();
        qualifyPKMsg->Init();
    }
    // From here on OnUpdate fills in the top bar each time it runs.
    Global::isGameStart = true;
    co_await EndOfFrame();

    bbc_Ctrl->Init();

    SceneLoadingCtrl::Instance().FinishLoading();

    // Ranked play goes straight to the match, with neither guide nor introduction.
    if (ranked) {
        qualifyPKMsg->ShowMatch();
        Global::tag_firstRound = false;
    } else {
        CheckNoviceGuid();
    }
    dramaCtrl->AfterGameInit();
    GameDataController::sceneType = SceneType::Game;
}

// Counts the life as started, and decides whether it is one of the eased ones.
void GameCtrl::CountLife() {
    LocalSelfJsonData& profile = PlayerPrfsTools::PlayData;
    ++profile.playGameTimes;
    // Read before warmCal changes below. A life is eased only at a count of 0, which then becomes
    // the new gap: with a gap of 3 the next lives find 3, 2 and 1 and are not eased, and the one
    // after finds 0 and is.
    GameDataController::tag_warm = profile.allRound >= GameDataController::warmFrontier && profile.warmCal == 0;
    // The count starts one round below the frontier. If it is 0 there, a gap is drawn at once, and
    // the first eased life waits for that gap to run out.
    if (profile.allRound >= GameDataController::warmFrontier - 1) {
        profile.warmCal =
            profile.warmCal != 0 ? profile.warmCal - 1 : Random::Range(kShortestWarmGap, kLongestWarmGap + 1);
    }
    PlayerPrfsTools::SaveUserData();
}

void GameCtrl::CheckNoviceGuid() {
    Global::tag_firstRound = PlayerPrfsTools::PlayData.tag_FirstTimeIn;
    // A first-time player gets the guide, anyone else the introduction, never both.
    if (Global::tag_firstRound) {
        m_GuidCtrl->CheckContinue();
        GameHintCtrl::instance->checkGuid = true;
    } else {
        intrduce_Obj.SetActive(true);
    }
}

void GameCtrl::CloseIntroduce() {
    SoundCtrl::Play(SoundType::Close);
    intrduce_Obj.SetActive(false);
    // Tips queued while the life was being set up, such as the one from CheckBBC, are brought up
    // once the introduction is out of the way.
    GameHintCtrl::instance->ShowHintText();
}
