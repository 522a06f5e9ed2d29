/*
 * Runs the menu's scenario window: it picks a season, shows its terms and the runs left, and
 * starts a run or a video for another. `selected` and the play counts in the saved profile carry
 * the state between the methods. `Init` has to come first, because it builds the tabs and makes
 * the first selection that the rest dereferences. A finished video comes back through
 * `AddPlayTime`.
 */
#include "seasons/window/DramaShow_Main.h"

#include "engine/PlayerPrefs.h"
#include "foundation/menu/MainCtrl.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Global.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/util/Util.h"
#include "life/hints/MainHintCtrl.h"
#include "ranked/grade/QualifyCtrl.h"
#include "seasons/DramaTables.h"
#include "seasons/results/DramaResult.h"
#include "shop/ads/ADManager.h"

namespace {

constexpr int limitPlayTime = 2;  // free runs a day
constexpr int kVideoRuns = GameDataController::dramaADLimit_playTime;
constexpr auto kRecordDateKey = "dramaRecordDate";

const std::vector<DramaSeasonData>& Seasons() {
    return DramaSeasonDataDBModel::Instance().GetList();
}

}  // namespace

bool DramaShow_Main::IsUnlocked() {
    // Compares by the enum's order, so this grade and those ranked above it pass.
    return PlayerPrfsTools::PlayData.m_CurQualifyingMsg.bigLv >= Qualifying_BigLevel::Huangjin;
}

void DramaShow_Main::Init() {
    listBtns.Resize(Seasons().size());
    // Tab `i` stands for season `i` in the table, so the two must keep the same order and length.
    // The handler copies `i`, as the loop variable is gone by the time of a click.
    for (std::size_t i = 0; i < listBtns.Size(); ++i) {
        listBtns[i].btn.SetText(Util::ToLanguageText(Seasons()[i].dramaName));
        listBtns[i].btn.SetHandler([this, i] { SwitchTabBtn(i); });
    }
    // Needs at least one season in the table: `at` throws on an empty list.
    SwitchTabBtn(0);
}

void DramaShow_Main::Show() {
    if (!IsUnlocked())
        return MainHintCtrl::instance->Tell(Util::ToLanguageText("tx_code_dramaOpenLimit"), SoundType::ClickFail);
    SoundCtrl::Play(SoundType::Click);
    MainCtrl::instance->objRedPoint_drama.SetActive(false);
    JumpSeason();
    SetActive(true);
}

void DramaShow_Main::JumpSeason() {
    // The day is stored before `CheckAllow` and `UpdateUI` read it.
    const Time_Day today = GameDataController::Instance().dramaCurDay = GameDataController::GetCurDay();
    // Called for its reset alone, so that the counts drawn below belong to today; the answer is
    // not needed here.
    CheckAllow();
    for (std::size_t i = 0; i < listBtns.Size(); ++i) {
        // If several seasons are open today the last one wins, and if none is, the selection stays
        // where it was.
        if (Seasons()[i].IsOpenOn(today)) SwitchTabBtn(i);
    }
}

bool DramaShow_Main::CheckAllow() {
    LocalSelfJsonData& profile = PlayerPrfsTools::PlayData;
    const Time_Day weekday = GameDataController::Instance().dramaCurDay;
    const std::string today = DateTime::Utc8Now().ToShortDateString();
    // The weekday alone can't tell a day from the same day a week later. Someone who played last
    // Monday and returns this Monday matches on the weekday but not on the date, and so gets a
    // fresh count. The date is taken in UTC+8.
    if (profile.dramaPlayDay != weekday || PlayerPrefs::GetString(kRecordDateKey, "2016-6-15") != today) {
        profile.dramaPlayCount = 0;
        profile.dramaPlayDay = weekday;
        PlayerPrfsTools::SaveUserData();
        PlayerPrefs::SetString(kRecordDateKey, today);
        PlayerPrefs::Save();
    }
    return profile.dramaPlayCount < limitPlayTime;
}

void DramaShow_Main::SwitchTabBtn(std::size_t index) {
    selected = &Seasons().at(index);
    for (std::size_t i = 0; i < listBtns.Size(); ++i) listBtns[i].btn.SetChecked(i == index);
    UpdateUI();
}

void DramaShow_Main::UpdateUI() {
    std::string days;
    for (const Time_Day day : selected->listDays) days += (days.empty() ? "" : "、") + Global::GetDayName(day);
    txOpenDay.SetText(days);
    bg.SetSprite(Util::ToLanguageImg(selected->beginBg));
    icon.SetSprite(Util::ToLanguageImg(selected->beginIcon));
    txBg.SetText(Util::ToLanguageText(selected->bgTx));
    txGoal.SetText(Util::ToLanguageText(selected->goalTx));
    txBan.SetText(Util::ToLanguageText(selected->banTx));
    // The goal, the start button and the video button all hang under `objGoal`, so hiding it on a
    // closed day is what keeps `EnterGame` out of reach.
    objGoal.SetActive(selected->IsOpenOn(GameDataController::Instance().dramaCurDay));
    objHint.SetActive(!objGoal.IsActive());

    // The count may be negative after a video: -1 gives three runs left, while 2 gives none.
    const int runsLeft = std::max(0, limitPlayTime - PlayerPrfsTools::PlayData.dramaPlayCount);
    const int videosLeft = kVideoRuns - PlayerPrfsTools::PlayData.dramaADcount;
    txLimitTime.SetText(Format("({0}/{1})", runsLeft, limitPlayTime));
    btnAD.SetText(Util::ToLanguageText("tx_code_dramaAddTime") + Format("({0}/{1})", videosLeft, kVideoRuns));
    objBeckon.SetActive(runsLeft == 0 && videosLeft > 0);
}

void DramaShow_Main::EnterGame() {
    // Checked again at the press, since the date may have changed while the window stood open.
    if (!CheckAllow()) return MainHintCtrl::instance->Tell(Util::ToLanguageText("tx_code_dramaGotLimit"));
    ++PlayerPrfsTools::PlayData.dramaPlayCount;
    // The run is charged and saved before the scene loads, so abandoning it does not give it back.
    PlayerPrfsTools::SaveUserData();

    // Set before the game scene is loaded, so that it can find out which scenario to run.
    GameDataController::Instance().tag_actDrama = true;
    GameDataController::Instance().drama_season = selected->season;
    QualifyCtrl::Instance().SwitchQualify(false);
    MainCtrl::instance->LoadGameScene();
    DramaResult::ReportStart(selected->season);
}

// Counts nothing itself. `AddPlayTime` does so once the video is granted, so one that yields no
// reward costs nothing.
void DramaShow_Main::WatchAD() {
    if (PlayerPrfsTools::PlayData.dramaADcount >= kVideoRuns) {
        return MainHintCtrl::instance->Tell(Util::ToLanguageText("tx_code_dramaAddPlayTimeOver"), SoundType::ClickFail);
    }
    SoundCtrl::Play(SoundType::Click);
    ADManager::Instance().ShowAddPlayTime_Drama();
}

void DramaShow_Main::AddPlayTime() {
    ++PlayerPrfsTools::PlayData.dramaADcount;
    // Lowers the runs used instead of raising the limit. After two runs the count falls to 1 and
    // one is left; before any run it falls to -1.
    --PlayerPrfsTools::PlayData.dramaPlayCount;
    PlayerPrfsTools::SaveUserData();
    UpdateUI();
    MainHintCtrl::instance->Tell(Util::ToLanguageText("tx_code_dramaADHint"));
}

void DramaShow_Main::ShowNoRewardRanklist() {
    dramaRanklistCtrl.ShowTab_NoReward(selected->season);
}
