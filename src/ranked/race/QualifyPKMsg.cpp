/*
 * Runs the race between the player and the rivals: adds the runners, reveals them one by one,
 * ranks them by asset and moves them on year by year. OrderAndShow refreshes the player's asset,
 * sorts listPerson and has ShowPlaces number the rows, so rankNum is as fresh as the last sort.
 * Init must come first, since it sets playerPerson, which the ranking methods dereference. At the
 * end of the life CheckAllRetireAge takes the race forward until all have retired, and Finish then
 * ends the game.
 */
#include "ranked/race/QualifyPKMsg.h"

#include <algorithm>
#include <utility>

#include "engine/Random.h"
#include "foundation/player/GameDataController.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/NumConverFunTool.h"
#include "foundation/util/Util.h"
#include "honours/HonourIds.h"
#include "honours/missions/DailyMissionState.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "ranked/grade/QualifyCtrl.h"
#include "ranked/race/RivalTables.h"
#include "ranked/settlement/SettlementTables.h"

namespace {

constexpr int kRivals = kRunners - 1;

// The pace of the matching, in seconds.
constexpr float kSearchTime = 0.7F;
constexpr float kShortestGap = 0.1F;
constexpr float kLongestGap = 0.3F;

}  // namespace

// The introduction is spawned under the parent, not inside this window, which is closing when
// Close shows it.
QualifyPKMsg::QualifyPKMsg(ui::Node* parent, std::string name)
    : Dialog(parent, std::move(name)),
      introduction(parent->Spawn<RaceIntroduction>("introduction", [this] { CloseIntroduction(); })) {}

// Meant to run once per window, as each call adds a full set of runners. The age is set before
// OrderAndShow, which prints it.
void QualifyPKMsg::Init() {
    QualifyingAge = GameDataController::year;
    for (int rival = 0; rival < kRivals; ++rival) listPerson.Add(false);
    // This pointer tells the player from the rivals from here on, so the runners must keep their
    // addresses when the list is sorted.
    playerPerson = &listPerson.Add(true);
    OrderAndShow();
    UpdateUI_Tab();
    SetActive(true);
}

void QualifyPKMsg::UpdateUI_Tab() {
    const QualifyingBigLevel& level = *QualifyCtrl::Instance().curLv->fatherLevel;
    imgTabTitle.SetSprite(Util::ToLanguageImg(level.iconTabTitle));
    imgTabLU.SetSprite(Util::ToLanguageImg(level.iconTabLU));
    imgTabLD.SetSprite(Util::ToLanguageImg(level.iconTabLD));
    imgTabRU.SetSprite(Util::ToLanguageImg(level.iconTabRU));
    imgTabRD.SetSprite(Util::ToLanguageImg(level.iconTabRD));
}

void QualifyPKMsg::ShowMatch() {
    StartRoutine(RevealRunners());
}

Routine QualifyPKMsg::RevealRunners() {
    SoundCtrl::Play(SoundType::QualifyingLoading);
    co_await Seconds(kSearchTime);
    // The order is fixed here, so a sort during the pauses can't make the reveal skip or repeat a
    // runner.
    const std::vector<QualifyPerson*> runners = GetMsgPersons();
    for (QualifyPerson* runner : runners) {
        runner->SetActive(true);
        co_await Seconds(Random::Range(kShortestGap, kLongestGap));
    }
    SoundCtrl::Play(SoundType::Achievement, SoundType::QualifyingLoading);
    objLoading.SetActive(false);
    // Once the race goes on year by year, btnNextYear stands in for this button, which then stays
    // hidden.
    btnOK.SetActive(!tag_allowNextYearForRetire);
}

void QualifyPKMsg::Open() {
    SoundCtrl::Play(SoundType::Click);
    SetActive(true);
    ani.Play("QualifyPKMsg_Open");
}

void QualifyPKMsg::Close() {
    // A second tap during the closing animation would otherwise restart it and repeat the sound.
    if (ani.IsPlaying() && ani.GetLook().state == "QualifyPKMsg_Close") return;
    SoundCtrl::Play(SoundType::Close);
    // The exchange clears the flag, so the rules of the race, with the starting cash, appear at
    // the first close and not at later ones.
    if (std::exchange(tag_firstIn, false)) {
        const double startCash = QualifyingRivalCharacterDBModel::Current().initMoneyCoefficient;
        introduction.txIntroduce.SetText(
            Util::ToLanguageText("tx_ui_introduce_qualify", NumConverFunTool::UnitConverMOB(startCash)));
        introduction.SetActive(true);
    }
    HideMsg();
}

void QualifyPKMsg::HideMsg() {
    SoundCtrl::Play(SoundType::Click);
    ani.Play("QualifyPKMsg_Close");
}

void QualifyPKMsg::CloseIntroduction() {
    SoundCtrl::Play(SoundType::Click);
    introduction.SetActive(false);
    GameHintCtrl::instance->ShowHintText();
}

void QualifyPKMsg::NextYear() {
    // tag_keepAge holds back one step: that call leaves the age and the rivals' assets alone,
    // clears the flag and merely sorts again.
    if (!std::exchange(tag_keepAge, false)) {
        ++QualifyingAge;
        for (QualifyPerson* runner : GetMsgPersons()) runner->UpdateAsset();
    }
    OrderAndShow();
}

// Each call does one of three things: the first opens the window and swaps the OK button for
// btnNextYear, later ones add a year while someone is still racing, and the first of those to find
// all retired shows the finish. isDecided keeps the finish and the mission from being triggered
// twice.
bool QualifyPKMsg::CheckAllRetireAge() {
    playerPerson->UpdateAsset();
    playerPerson->UpdateMsg();
    // Taken before NextYear, so a step that brings the last runner to retirement still returns
    // false, and the next call finds the race over.
    const bool allRetired = std::ranges::all_of(GetMsgPersons(), &QualifyPerson::CheckRetire);
    if (!std::exchange(tag_allowNextYearForRetire, true)) {
        OrderAndShow();
        Open();
        btnNextYear.SetActive(true);
        btnOK.SetActive(false);
    } else if (!allRetired) {
        NextYear();
    } else if (!std::exchange(isDecided, true)) {
        finish.SetActive(true);
        if (playerPerson->rankNum == 1) DailyMissionState::Instance().DailyMissionExecute(HonourId::RankedWin);
    }
    return allRetired;
}

void QualifyPKMsg::Finish() {
    SoundCtrl::Play(SoundType::Click);
    SetActive(false);
    GameCtrl::instance->GameOver();
}

void QualifyPKMsg::OrderAndShow() {
    // The sort compares stored assets, so the player's must be brought up to date first.
    playerPerson->UpdateAsset();
    listPerson.Sort([](const QualifyPerson& a, const QualifyPerson& b) { return a.asset > b.asset; });
    ShowPlaces();
}

void QualifyPKMsg::OrderAndShowNoFullGame() {
    playerPerson->UpdateAsset();
    const auto isPlayer = [this](const QualifyPerson& runner) { return &runner == playerPerson; };
    // When just one of the two is the player, the other goes first, which puts him last whatever
    // he owns. Rivals with 5 and 9 and a player with 20 come out as 9, 5, player.
    listPerson.Sort([&](const QualifyPerson& a, const QualifyPerson& b) {
        return isPlayer(a) != isPlayer(b) ? isPlayer(b) : a.asset > b.asset;
    });
    ShowPlaces(true);
}

// Numbers the rows in their present order, so a sort has to come before it. A player who left
// early takes no number, and the rivals' places run on without a gap.
void QualifyPKMsg::ShowPlaces(bool playerLeftEarly) {
    int place = 0;
    for (QualifyPerson* runner : GetMsgPersons()) {
        if (playerLeftEarly && runner == playerPerson) {
            runner->rankNum = kLeftEarly;  // for the settlement; his row and its word stay as they stood
            continue;
        }
        runner->rankNum = ++place;
        runner->UpdateMsg();
    }
    txAge.SetText(Util::ToLanguageText("tx_race_age", QualifyingAge));
    if (!playerLeftEarly) SetPlayerRanking(playerPerson->rankNum);
}

void QualifyPKMsg::SetPlayerRanking(int ranking) {
    // Third place picks the text whose key ends in 3; a number outside 1 to kRunners empties the
    // line.
    const bool raced = ranking >= 1 && ranking <= kRunners;
    txTip.SetText(raced ? Util::ToLanguageText("tx_code_QualifyingCurRanking" + ToText(ranking)) : std::string());
}
