// A turn of a life, and the way to its end.
#include <utility>

#include "economy/army/ArmyCtrl.h"
#include "economy/bank/BankCtrl.h"
#include "economy/house/HouseCtrl.h"
#include "economy/industry/IndustryCtrl.h"
#include "economy/market/CommonSkill.h"
#include "economy/market/GoodsShop.h"
#include "economy/salt/BBCController.h"
#include "family/children/ChildCtrl.h"
#include "family/entertainment/EntertainCtrl.h"
#include "family/home/FereIncident.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Global.h"
#include "foundation/player/Player.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "heirlooms/skills/HeirloomSkill.h"
#include "honours/HonourIds.h"
#include "honours/achievements/AchievementCtrl.h"
#include "honours/achievements/AchievementData.h"
#include "life/events/DailyEventCtrl.h"
#include "life/game/GameCtrl.h"
#include "life/game/LifeAnalytics.h"
#include "life/game_over/GameOverUIController.h"
#include "life/guides/GuidCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "life/mood/MoodEventCtrl.h"
#include "life/retirement/BeforeGameOver.h"
#include "life/retirement/EnsureGameOver.h"
#include "ranked/duel/ChallengeCtrl.h"
#include "ranked/grade/QualifyCtrl.h"
#include "ranked/race/QualifyPKMsg.h"
#include "ranked/settlement/QualifyingSettlement.h"
#include "seasons/DramaCtrl.h"
#include "shop/ads/ADManager.h"
#include "shop/offers/WatchADAddMoneyNew.h"

void GameCtrl::OnClickNextYear() {
    Player& player = Player::Instance();
    int& age = GameDataController::year;
    ShowGoodsTip(false);

    // The last year is held back once for the offer of an extension. With year_Max at 60, the
    // first click at 60 opens the panel and leaves the age alone; the next one makes it 61 and
    // ends up in PassRetirementAge, unless year_Max has grown meanwhile.
    if (age == player.year_Max && !ifChosead && !tag_keepAge) {
        if (dramaCtrl->tag_s1_gameoverDirectly) {
            objEnsureGameoverTab->SetActive(true);
        } else {
            beforeGameOver_UI->SetActive(true);
            ifChosead = true;
        }
        return;
    }

    // A kept age still plays a full year, even at year_Max, since the age does not pass the limit.
    // The flag holds for one turn and is cleared right after use.
    if (!tag_keepAge) ++age;
    SetKeepAge(false);
    // Taken before PlayYear, while the total is still that of the year before.
    player.UpdateLastTotalMoney();
    if (age > player.year_Max) {
        PassRetirementAge();
    } else {
        PlayYear();
    }
}

void GameCtrl::SetKeepAge(bool keep) {
    tag_keepAge = keep;
    objKeepAgeNextyear.SetActive(keep);
    if (keep) qualifyPKMsg->tag_keepAge = true;  // the race clears its own, later in the turn
}

// The order of these steps is part of the rules: each sees what the ones before it have done.
void GameCtrl::PlayYear() {
    Player& player = Player::Instance();
    GameHintCtrl& hints = *GameHintCtrl::instance;

    if (GameDataController::Instance().yearNum == 1) {
        ShowPage(TabType_Normal::Martket);
        m_GuidCtrl->CheckContinue();
    }
    // The flag is cleared as it is read, so each time it is set leads to one call.
    if (std::exchange(hints.tag_SetChildName, false)) hints.GetPregnentFere();
    dramaCtrl->NextYear();
    // Comes before the skills and areas take their turn, so what they set in these flags lasts
    // until the next year played.
    ResetYearFlags();

    HeirloomSkill::ActEquipImdSkill(HeirloomSkill::kGrowingWarehouse);

    MoodEventCtrl::CheckEventHappen();

    childCtrl->NextYear();

    // The house's rooms come before the spouses' skills, and the rooms that a spouse adds before the goods that
    // another brings, whoever was married first.
    houseCtrl->houseSkill.ActEachYearSkill();
    CommonSkill::GiveRoomsBeforeGoods([this] { ExtraAppointmentEventForEveryYear(); });

    goodsShop->UpdateShop(false);
    goodsPack->UpdatePackUI();
    player.UpdatePackTotalMoney(true);
    player.UpdateDuration();
    industryCtrl->NextYear();

    bbc_Ctrl->UpdateBBCIncome();
    bankCtrl->bankArea_Main.NextYear();
    armyCtrl->NextYear();
    bbc_Ctrl->UpdateNextYear();

    HeirloomSkill::ActEquipImdSkill(HeirloomSkill::kFreeUpgrade);
    player.UpdateMoodBoomStateTime();

    // Asked only after industry, salt, bank and army have had their year, so the children are
    // judged by the money left after all of these.
    if (!childCtrl->CanGrowUpAllChildren())
        childCtrl->BecomePoorestGrowUp(Util::ToLanguageText("tx_code_NoMoneyForChild"));

    dailyEventCtrl->ActDailyEvent(false);

    // A scenario without moods skips the whole block, including the spouses' incidents and the
    // update of the current total.
    if (!dramaCtrl->BansMood()) {
        player.CalGoodsChangeMood();
        player.CalIndustryValueChangeMood();
        fereIncident->CheckFereIncident();
        player.UpdateCurrentTotalMoney();
        player.GetLastMoodOnNextYear();
    }

    // This and the asset level may queue hints, so both must come before ShowHintText.
    CheckBBC();
    UpdateUI_AssetLv();
    hints.ShowHintText();
    UpdateUI_Age();
    player.RecordByTotalMoney();

    AchievementCtrl::Achievement1003();
    AchievementCtrl::Achievement1006();
    AchievementCtrl::Achievement1007();
    player.ClearFereLoveTime();

    if (QualifyCtrl::Instance().tag_qualifyMode) qualifyPKMsg->NextYear();

    LifeAnalytics::YearPlayed();
}

void GameCtrl::ResetYearFlags() {
    GameDataController& run = GameDataController::Instance();
    run.tag_fere3007ChooseSkill = false;
    run.tag_sealEearning = true;
    run.tag_heirloomSkillEnable3003 = true;

    Player& player = Player::Instance();
    player.tag_ShowGoodsMsgYear = true;
    player.tag_ShowIncomeMsgYear = true;

    m_BanquetCtrl->tag_allowShowLvUpHintAtOnce = false;
    entertainCtrl->m_SpendCtrl.m_BetCtrl.objRateUp.SetActive(false);

    WatchADAddMoneyNew::instance->tag_hasTrig = false;
}

void GameCtrl::PassRetirementAge() {
    Player& player = Player::Instance();
    // The click has already raised the age, so it is set back: 61 becomes 60 again. Further clicks
    // can repeat this without the age creeping up.
    GameDataController::year = player.year_Max;
    UpdateUI_Age();
    player.RecordByTotalMoney();

    // Each click gets one stage further at most: the offer of an extension, then the duel or the
    // question of retiring, then the end. In ranked play a confirmed retirement still waits until
    // CheckAllRetireAge agrees, and until then a click changes nothing more.
    if (!tag_sureADTab) {
        beforeGameOver_UI->SetActive(true);
    } else if (!tag_sureRetire) {
        TryShwoChallengeHint();
    } else if (!QualifyCtrl::Instance().tag_qualifyMode || qualifyPKMsg->CheckAllRetireAge()) {
        GameOver();
    }
}

void GameCtrl::HasAD() {
    // Set before the click, because PassRetirementAge reads it if the age is still at its limit;
    // otherwise the offer would be made again.
    tag_sureADTab = true;
    OnClickNextYear();
}

void GameCtrl::TryShwoChallengeHint() {
    if (IsShwoChallengeHint()) {
        GameHintCtrl::instance->ShowChallengeHint();
    } else {
        objEnsureGameoverTab->SetActive(true);
    }
}

// True once, until the offer is armed again.
bool GameCtrl::IsShwoChallengeHint() {
    if (!isCanShowChallengeHint || dramaCtrl->tag_banChallenge) return false;
    // Too few assets leave the offer armed, so a later call can still succeed.
    if (Player::Instance().GetTotalMoney() < AchievementDataDBModel::Require(HonourId::Duel).value) return false;
    isCanShowChallengeHint = false;
    return true;
}

void GameCtrl::SetCanShowChallengeHint() {
    // A duel in progress keeps the offer from being armed again.
    if (!challengeCtrl->IsPlay()) isCanShowChallengeHint = true;
}

void GameCtrl::GameOver() {
    // Noted before EndLife sums up. On the way through PassRetirementAge the age has been set to
    // year_Max, so this is true there; AheadRetired leaves the tag untouched.
    qualifyingSettlement->tag_PlayFullGame = GameDataController::year == Player::Instance().year_Max;
    EndLife();
}

void GameCtrl::AheadRetired() {
    SoundCtrl::Play(SoundType::Click);
    EndLife();
}

void GameCtrl::EndLife() {
    // Several paths lead here, and whichever comes second finds the flag set and does nothing.
    if (std::exchange(tag_lifeSettled, true)) return;
    ADManager::DropPendingRewards();
    LifeAnalytics::LifeEnding();
    Player& player = Player::Instance();
    // The final total is fixed before the run's data are closed and before the goods in the pack
    // are destroyed.
    player.gameOverMoney = player.GetTotalMoney();
    GameDataController::GameOver();
    m_GameOverUIController->SetGameoverMsg();

    goodsPack->DestroyItems();
}
