/*
 * Runs the end of a life. SetGameoverMsg takes the outcome, writes the epitaph and settles the
 * result into the profile; then it types the text or, in a ranked life, completes the screen at
 * once and hides it. The end of typing, a double tap and the ranked path all meet in
 * ShowAllRecord, which does its work once, reveals the buttons and reports the life. LoadMainScene
 * clears the life's state only at the very end, because the settlement and the report read it.
 */
#include "life/game_over/GameOverUIController.h"

#include <utility>

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/PlayerPrefs.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Global.h"
#include "foundation/player/Player.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/startup/SceneLoadingCtrl.h"
#include "foundation/util/NumConverFunTool.h"
#include "honours/achievements/AchievementCtrl.h"
#include "honours/achievements/AchievementShowItem.h"
#include "life/award/HintForScienceTreePoint.h"
#include "life/game/GameCtrl.h"
#include "life/game/LifeAnalytics.h"
#include "life/game_over/Epitaph.h"
#include "life/game_over/GameOverTables.h"
#include "life/hints/GameHintCtrl.h"
#include "online/OnlineConfig.h"
#include "online/account/DataController.h"
#include "online/analytics/Track.h"
#include "online/net/GameServer.h"
#include "online/net/NetManager.h"
#include "online/services/LocationByIP.h"
#include "online/sharing/ShareCtrl.h"
#include "ranked/grade/QualifyCtrl.h"
#include "ranked/settlement/QualifyingSettlement.h"
#include "seasons/DramaCtrl.h"

namespace {

constexpr float letterPause = 0.05F;

// The numbers are copied into the coroutine, so they outlast the caller and any reset during the
// frame's wait. The province is read only after that wait.
Routine CommitData(int age, std::int64_t money, int curIntegral) {
    co_await NextFrame();
    const std::string& province = LocationByIP::currentLocation;
    GameServer::ReportLife({age, money, curIntegral, province.empty() ? "未知" : province});
}

// The main menu's guides to talents and to the calendar follow the first life.
void CheckTalentGuid() {
    if (PlayerPrefs::GetInt("talent_guid") == 0) Global::tag_talentGuid = Global::tag_signIn7Guid = true;
}

}  // namespace

GameOverButtons::GameOverButtons(ui::Node* parent, std::string name, ui::Control::Handler ok,
                                 ui::Control::Handler share)
    : Panel(parent, std::move(name)) {
    Ok_Button.SetHandler(std::move(ok));
    Share_Button.SetHandler(std::move(share));
    // Both pairs start hidden until ShowACMDetail picks one.
    SetActive(false);
}

void GameOverUIController::SetGameoverMsg() {
    SetActive(true);
    GameServer::PrepareReport();
    // The first life is not shared.
    for (GameOverButtons* pair : {&objBtns_ACM, &objBtns_NoACM}) {
        // This must come before CommonGameover, while allRound still leaves out the life just
        // ended. After Settle a first life would read 1 and its share button would show.
        pair->Share_Button.SetActive(PlayerPrfsTools::PlayData.allRound != 0);
    }

    const bool ranked = QualifyCtrl::Instance().tag_qualifyMode;
    // The ranked settlement is filled before CommonGameover, because AwardTalentPoints, called
    // from there, asks it for the talent factor and writes the reward into it.
    if (ranked) GameCtrl::instance->qualifyingSettlement->SetMsg();
    CommonGameover();

    if (ranked) {
        // Made active before ShowAllRecord, which checks this button to keep the first life's
        // guide out of a ranked life.
        objBackToQualifying.SetActive(true);
        ShowAllRecord();
        LifeAnalytics::RankedLifeEnded();
        SetActive(false);
    } else {
        typing = StartRoutine(TypeTextLine());
    }
    // Needs the outcome that CommonGameover has filled in.
    LifeAnalytics::LifeEnded(outcome, Epitaph::CountHousehold());
}

void GameOverUIController::CommonGameover() {
    Player& player = Player::Instance();
    player.RecordByTotalMoney();
    outcome = {player.GetTotalMoney(), player.GetTotalMoneyMax(), player.GetReputation()};
    maxMoney_text.SetText(NumConverFunTool::UnitConverMOB(outcome.highestAssets));
    finalMoney_text.SetText(NumConverFunTool::UnitConverMOB(outcome.finalAssets));
    // Written once and kept, since Write draws at random and the typed text must match the one
    // that ShowAllRecord sets.
    evaluation_str = Epitaph::Write();

    std::string records;
    for (const std::string& line : player.GetPlayerRecord()) records += (records.empty() ? "" : "\n") + line;
    record_UI.SetText(records);

    Settle();
    SetACMDetail();
    ShowACMDetail();
}

void GameOverUIController::Settle() {
    LocalSelfJsonData& profile = PlayerPrfsTools::PlayData;
    Settlement::RecordLife(profile, outcome);
    AwardTalentPoints();
    AchievementCtrl::Achievement1005();
    if (!GameCtrl::instance->dramaCtrl->tag_ignoreAchievement) Settlement::SaveCumulationData(profile, outcome);
    // Saving and uploading come last, so that both include the talent points and records added
    // above.
    PlayerPrfsTools::SaveUserData();
    DataController::AutoUploadUserData();
}

void GameOverUIController::AwardTalentPoints() {
    const Player& player = Player::Instance();
    const int basePoints = Settlement::GetSciencePoint(OverTalentPDataDBModel::Instance().GetList(),
                                                       outcome.finalAssets, player.RateForTalentPoint());
    const GameCtrl& game = *GameCtrl::instance;
    const bool ranked = QualifyCtrl::Instance().tag_qualifyMode;
    const float placeFactor = ranked ? game.qualifyingSettlement->GetTalentMul() : 1;
    const int points = Settlement::RaisePoints(basePoints, placeFactor, player.adjGetTalentPointUp);
    PlayerPrfsTools::PlayData.talentPoint += points;

    if (ranked) game.qualifyingSettlement->WriteTalentPointReward(points);
    // Zero points still reach the ranked settlement above, but they bring no hint and are not
    // tracked.
    if (points == 0) return;
    if (ranked) {
        game.hintForScienceTreePoint_quailty->SetMsg(ToText(points));
    } else {
        GameHintCtrl::instance->ShowScienceTreeInformEventHint(ToText(points));
    }
    Track::Gained(Track::Resource::Point, points, "结算");
}

void GameOverUIController::SetACMDetail() {
    // Old rows go first, so filling the list again does not double the honours.
    tfACMContent.Clear();
    for (const auto& [ID, honour] : GameDataController::Instance().dicACMRecord) {
        tfACMContent.Spawn<AchievementShowItem>("row").Init(*honour);
    }
}

void GameOverUIController::ShowACMDetail() {
    const bool honours = !GameDataController::Instance().dicACMRecord.empty();
    objBtns_ACM.SetActive(honours);
    objBtns_NoACM.SetActive(!honours);
}

GameOverButtons& GameOverUIController::ShownButtons() {
    return objBtns_ACM.IsActive() ? objBtns_ACM : objBtns_NoACM;
}

void GameOverUIController::BeforeShare() {
    for (GameOverButtons* pair : {&objBtns_ACM, &objBtns_NoACM}) {
        pair->Ok_Button.SetActive(false);
        pair->Share_Button.SetActive(false);
    }
}

void GameOverUIController::AfterShare() {
    // ShowACMDetail comes first because ShownButtons depends on the pair it picks. The other pair
    // is hidden as a whole, so its buttons need no change here.
    ShowACMDetail();
    ShownButtons().Ok_Button.SetActive(true);
    ShownButtons().Share_Button.SetActive(true);
}

Routine GameOverUIController::TypeTextLine() {
    // The view points into evaluation_str, which must not change while the routine runs.
    for (std::string_view rest = evaluation_str; !rest.empty();) {
        const std::string_view keystroke = Epitaph::FirstKeystroke(rest);
        rest.remove_prefix(keystroke.size());
        base_text.SetText(base_text.GetText() + std::string(keystroke));
        // A coloured phrase begins with its tag and appears whole, without the typing sound.
        if (!keystroke.starts_with('<')) SoundCtrl::Play(SoundType::TextShow);
        co_await Seconds(letterPause);
    }
    // The handle is emptied first because ShowAllRecord stops whatever it holds, which would be
    // this very routine while it is still running.
    typing = {};
    ShowAllRecord();
}

// The whole epitaph at once, and its end in sight.
void GameOverUIController::OnDoubleTap() {
    content.SetValue(1);
    ShowAllRecord();
}

void GameOverUIController::ShowAllRecord() {
    // Typing can end after a double tap has already come here; without the flag the life would be
    // reported twice.
    if (std::exchange(tag_ShowAllRecordFinished, true)) return;
    // Stopped before the full text is set, or the routine would append its next keystroke to it.
    typing.Stop();
    base_text.SetText(evaluation_str);
    skipArea.SetActive(false);
    money_Obj.SetActive(true);
    Button_Obj.SetActive(true);
    // Settle has counted this life by now, so 1 means the first, where SetGameoverMsg tested for
    // 0. In the guided case the hints wait for GameOverGuide::IncreaseStep.
    if (PlayerPrfsTools::PlayData.allRound == 1 && !objBackToQualifying.IsActive()) {
        ShowOverGuid(GuideStep::Epitaph);
    } else {
        GameHintCtrl::instance->ShowHintText();
    }
    SendMsgToServer();
}

void GameOverUIController::ShowOverGuid(GuideStep step) {
    switch (step) {
        case GuideStep::Epitaph:
            return guide.Show("tx_over_guideEpitaph", nullptr);
        case GuideStep::Award:
            return guide.Show("tx_over_guideAward", &GameCtrl::instance->hintForScienceTreePoint->objBtn_GetAtOnce);
        case GuideStep::Leave:
            // Which OK button is lit depends on the honours, so the shown pair is looked up when
            // the step begins.
            return guide.Show("tx_over_guideLeave", &ShownButtons().Ok_Button);
    }
}

void GameOverUIController::SendMsgToServer() {
    // Without a network neither the server report nor the events of LifeReported go out, and the
    // life is not queued here for later.
    if (!OnlineConfig::IsReachable()) {
        Log::Debug("No network: the life is not reported");
        NetManager::Instance().SocketQuit();
        return;
    }
    // The fraction is dropped, so 1234.9 becomes 1234, and the server and LifeReported get the
    // same figure.
    const std::int64_t money = TruncateToLong(Player::Instance().gameOverMoney);
    StartRoutine(CommitData(GameDataController::year, money, PlayerPrfsTools::PlayData.m_CurQualifyingMsg.curIntegral));
    LifeAnalytics::LifeReported(static_cast<double>(money));
}

void GameOverUIController::GameOverShare() {
    ShareCtrl::Share(*this);
}

void GameOverUIController::ResetData() {
    Player::Instance().ResetData();
    GameDataController& run = GameDataController::Instance();
    run.tag_sellNotChooseGoods = true;
    run.ResetAllData();
}

void GameOverUIController::LoadMainScene() {
    SoundCtrl::Play(SoundType::Click);
    guide.closeGuid();
    GameHintCtrl::instance->ClearHintRecord();
    // By now the report has taken its own copies of the age and money. CheckTalentGuid follows the
    // reset, so the flags it sets for the main menu stand whatever the reset clears.
    ResetData();
    CheckTalentGuid();
    SceneLoadingCtrl::Instance().LoadScene(SceneType::Main);
    GameDataController::sceneType = SceneType::Loading;
}
