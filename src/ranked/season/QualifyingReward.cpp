/*
 * Takes the player from the old season into the new one. CheckSeasonReward compares the two and
 * must run first, as the later steps use its formerSeason. ShowTable_Lv then opens the level page,
 * whose animation calls LvChangeMid and LvChangeOver; only after that can Ok_Lv pay the rewards,
 * enter the new season and open the reward page. The grants put their pages in a queue, and
 * Ok_Reward moves through it until it is empty.
 */
#include "ranked/season/QualifyingReward.h"

#include <algorithm>
#include <limits>

#include "engine/Log.h"
#include "foundation/menu/MainCtrl.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/util/Util.h"
#include "heirlooms/collection/HeirloomCtrl.h"
#include "online/account/DataController.h"
#include "ranked/grade/QualifyCtrl.h"
#include "ranked/grade/QualifyEnter.h"
#include "ranked/season/QualifyingRewardData.h"
#include "ranked/season/SeasonLooks.h"

namespace {

constexpr int kSeasonTalentPoints = 1000;
constexpr int acrossMulVersionTalentPointReward = 500;
constexpr int kSeasonHeirlooms[] = {4007, 4008};  // for the end of seasons 1 and 2

// A king's drop and diamonds depend on his points above the door.
struct TopBand {
    int mostPoints;
    int dropRow;
    int diamonds;
};
// Each limit is inclusive, and they must rise for the binary search: 50 points take the first
// band, 51 the second, and the last band has no upper end.
constexpr TopBand kTopBands[] = {
    {50, 1025, 500}, {200, 1026, 1000}, {1000, 1027, 1500}, {std::numeric_limits<int>::max(), 1028, 2000}};

}  // namespace

bool QualifyingReward::CheckSeasonReward() {
    formerSeason = PlayerPrfsTools::PlayData.curSeason;
    const int targetSeason = QualifyCtrl::Instance().targetSeason;
    // From season 1 to 3 this is 1 < 2, so a season was skipped; from 2 to 3 it is 2 < 2, the
    // ordinary change.
    tag_acrossMulVersion = formerSeason < targetSeason - 1;
    return formerSeason < targetSeason;
}

void QualifyingReward::ShowTable_Lv() {
    const QualifyCtrl& standing = QualifyCtrl::Instance();
    logoSeason_lv.SetSprite(SeasonLooks::GetSeasonLogo(formerSeason));
    txLevelWord.SetText(Util::ToLanguageText("tx_code_QualifyingRewardLvPreWord1", formerSeason));
    ShowLevel(*standing.curLv, standing.curIntegral - standing.curLv->lvDoor);
    btn_Lv_inherit.SetActive(true);
    btn_Lv_ok.SetActive(false);
    table_Lv.SetActive(true);
}

void QualifyingReward::ShowLevel(const QualifyingSmallLevel& level, int pointsAboveDoor) {
    grade.Show(level);
    if (level.IsTop())
        grade.txLv.SetText(Util::ToLanguageText("tx_code_QualifyingRewardWangzhePoint", pointsAboveDoor));
}

void QualifyingReward::Inherit() {
    // Without the button the change cannot be started a second time while it runs.
    btn_Lv_inherit.SetActive(false);
    ani_LvChange.Play("QualifyReward_LvChange");
    SoundCtrl::Play(SoundType::QualifyingRewardLvDown);
}

// Works out the level to drop to while curLv and curIntegral still hold the old standing;
// EnterNewSeason applies it later. A level below the top looks up its own ID, while the top looks
// up the row of its band, which also fixes the diamonds.
void QualifyingReward::LvChangeMid() {
    const QualifyCtrl& standing = QualifyCtrl::Instance();
    int dropRow = standing.curLv->ID;
    if (standing.curLv->IsTop()) {
        const int points = standing.curIntegral - standing.curLv->fatherLevel->lvDoor;
        const TopBand& band = *std::ranges::lower_bound(kTopBands, points, {}, &TopBand::mostPoints);
        dropRow = band.dropRow;
        rewardNum_diamond = band.diamonds;
    }
    const int dropID = QualifyingRewardDataDBModel::Instance().Get(dropRow)->dropID_normal;
    targetLv = QualifyingSmallLevelDBModel::Instance().Get(dropID);
    ShowLevel(*targetLv, 0);
}

void QualifyingReward::LvChangeOver() {
    const int season = QualifyCtrl::Instance().targetSeason;
    SoundCtrl::Stop(SoundType::QualifyingRewardLvDown);
    txLevelWord.SetText(Util::ToLanguageText("tx_code_QualifyingRewardLvPreWord2", season));
    logoSeason_lv.SetSprite(SeasonLooks::GetSeasonLogo(season));
    // OK appears only now, when LvChangeMid has set the targetLv that EnterNewSeason needs.
    btn_Lv_ok.SetActive(true);
}

void QualifyingReward::Ok_Lv() {
    table_Lv.SetActive(false);
    // This also keeps formerSeason - 1 a valid index into kSeasonHeirlooms when PayRewards gets
    // there.
    const bool hasRewards = formerSeason >= 1 && formerSeason <= std::ssize(kSeasonHeirlooms);
    if (!hasRewards && !tag_acrossMulVersion) return;
    // The payout goes by the old season's level, so it comes before EnterNewSeason changes the
    // standing.
    PayRewards();
    // A season that left nothing to give still ends on its page, whose claim refreshes the standing.
    if (pages.empty()) pages.push_back(Type_QualifyingReward::None);
    EnterNewSeason();
    ShowRewardTable();
}

// A skipped season pays the smaller sum of talent points whatever the level, even None. Otherwise
// the level decides: nothing for None, talent points up to Huangjin, an heirloom above it. Wangzhe
// earns a medal on top, and diamonds too if no season was skipped. The comparison relies on the
// levels being declared in rising order.
void QualifyingReward::PayRewards() {
    LocalSelfJsonData& profile = PlayerPrfsTools::PlayData;
    const Qualifying_BigLevel level = profile.m_CurQualifyingMsg.bigLv;
    if (tag_acrossMulVersion) {
        GetTalentPointReward(acrossMulVersionTalentPointReward);
    } else if (level == Qualifying_BigLevel::None) {
        return;
    } else if (level <= Qualifying_BigLevel::Huangjin) {
        GetTalentPointReward(kSeasonTalentPoints);
    } else {
        GetHeirloomReward(kSeasonHeirlooms[formerSeason - 1]);
    }
    if (level != Qualifying_BigLevel::Wangzhe) return;

    // The count cannot exceed the seasons that have ended: with targetSeason 3, a count of 1
    // becomes 2, and a count of 2 stays 2.
    profile.wangzheMedalTime = std::min(profile.wangzheMedalTime + 1, QualifyCtrl::Instance().targetSeason - 1);
    pages.push_back(Type_QualifyingReward::WangzheMedal);
    if (!tag_acrossMulVersion) GetDiamondReward(rewardNum_diamond);
}

void QualifyingReward::GetTalentPointReward(int count) {
    rewardNum_talentPoint = count;
    PlayerPrfsTools::PlayData.talentPoint += count;
    PlayerPrfsTools::SaveUserData();
    MainCtrl::instance->UpdateTalentPoint();
    DataController::AutoUploadUserData();
    pages.push_back(Type_QualifyingReward::TalentPoint);
}

void QualifyingReward::GetDiamondReward(int count) {
    PlayerPrfsTools::PlayData.diamond += count;
    PlayerPrfsTools::SaveUserData();
    MainCtrl::instance->UpdateDiamond();
    DataController::AutoUploadUserData();
    pages.push_back(Type_QualifyingReward::Diamond);
}

void QualifyingReward::GetHeirloomReward(int TreasureID) {
    heirloom = HeirloomDataDBModel::Find(TreasureID);
    // A missing heirloom queues no page, so ShowRewardTable can rely on the pointer.
    if (!heirloom) return Log::Debug(Format("The season's heirloom {0} does not exist", TreasureID));
    HeirloomCtrl::Instance().AddHeirloom(TreasureID);
    pages.push_back(Type_QualifyingReward::Heirloom);
}

void QualifyingReward::EnterNewSeason() {
    QualifyCtrl& standing = QualifyCtrl::Instance();
    PlayerPrfsTools::PlayData.curSeason = standing.targetSeason;
    // The new season starts at the door of the level, and the points are set before
    // UpdateLocalQualifyingMsg refreshes the standing.
    standing.curIntegral = targetLv->lvDoor;
    standing.UpdateLocalQualifyingMsg();
    MainCtrl::instance->qualifyEnter->CheckShowWangzheMedal();
}

void QualifyingReward::ShowRewardTable() {
    // Ok_Reward comes here after the last page too, and the empty queue then ends the claim.
    if (pages.empty()) return;
    const Type_QualifyingReward type_reward = pages.front();
    pages.pop_front();

    // PayRewards has already raised the count, so it includes a medal just won.
    const int medals = PlayerPrfsTools::PlayData.wangzheMedalTime;
    std::string before = Util::ToLanguageText("tx_ui_qualifyCongratulations");
    std::string after;
    if (type_reward == Type_QualifyingReward::None) {
        before.clear();
    } else if (type_reward == Type_QualifyingReward::TalentPoint) {
        prize.ShowTalentPoints(rewardNum_talentPoint);
    } else if (type_reward == Type_QualifyingReward::Diamond) {
        prize.ShowDiamonds(rewardNum_diamond);
    } else if (type_reward == Type_QualifyingReward::Heirloom) {
        prize.ShowHeirloom(*heirloom);
        after = Util::ToLanguageText("tx_code_QualifyingRewardSeasonS" + ToText(formerSeason), heirloom->GetName());
    } else {
        prize.Show(SeasonLooks::GetWanzheMedal(medals), SeasonLooks::GetWangzheMedalName(medals));
        if (tag_acrossMulVersion) before = SeasonLooks::GetWangzheMedalWord(medals);
        after = Util::ToLanguageText("tx_code_QualifyingRewardWangzheEncourage");
    }
    logoSeason_reward.SetSprite(SeasonLooks::GetSeasonLogo(QualifyCtrl::Instance().targetSeason));
    txSeasonTitle.SetText(SeasonLooks::GetSeasonTitle(formerSeason));
    txPreWord.SetText(before);
    txAfterWord.SetText(after);
    // The pages of a season that was skipped show their prize without the reveal.
    if (type_reward == Type_QualifyingReward::None) {
        prize.SetActive(false);
    } else if (tag_acrossMulVersion) {
        prize.ShowAtOnce();
    } else {
        prize.Reveal();
    }
    table_reward.SetActive(true);
}

void QualifyingReward::Ok_Reward() {
    MainCtrl& main = *MainCtrl::instance;
    main.qualifyEnter->UpdateGradeMsg();
    main.qualifyEnter->UpdateUI_SeasonIcon();
    main.CheckQualifyBtnColor();
    // Hidden before the next page is asked for, as ShowRewardTable shows the table again if one is
    // left; the other way round would hide that page.
    table_reward.SetActive(false);
    ShowRewardTable();
}
