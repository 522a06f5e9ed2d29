/*
 * Holds what the scenarios have in common: the shared flags, the season's dialog and its button,
 * the introduction, and helpers that set ages and money, ban tabs, take payments and tell news. A
 * season registers itself with its DramaCtrl when it is constructed, and DramaCtrl then calls the
 * hooks of the one that runs. Texts and icons come from the season's table row.
 */
#include "seasons/DramaSeasonBase.h"

#include "family/home/FamilyCtrl.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Player.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/CommonTools.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"
#include "life/game/HudButton.h"
#include "life/hints/GameHintCtrl.h"
#include "seasons/DramaCtrl.h"
#include "seasons/DramaTables.h"
#include "seasons/results/DramaRanklistCtrl.h"

namespace {

void TellBanned() {
    GameHintCtrl::instance->TellBanned();
}

}  // namespace

DramaSeasonBase::DramaSeasonBase(ui::Node* parent, std::string name, Drama_Season season)
    : Dialog(parent, std::move(name)), dramaCtrl(&dynamic_cast<DramaCtrl&>(*parent)), season(season) {
    dramaCtrl->AddSeason(season, *this);
}

const DramaSeasonData& DramaSeasonBase::SeasonData() const {
    return DramaSeasonDataDBModel::Of(season);
}

// Sets the flags ahead of the features' own setup, so that they already find them there, and then
// fills the dialog that the new button opens.
void DramaSeasonBase::BeforeGameInit() {
    dramaCtrl->tag_ignoreAchievement = true;
    dramaCtrl->tag_ignoreEntertainTip = true;
    dramaCtrl->tag_ignoreAssetLvHint = true;
    dramaCtrl->tag_ignoreDailyMission = true;
    dramaCtrl->tag_banChallenge = true;
    GameHintCtrl::instance->tag_marryFirst = false;

    const DramaSeasonData& data = SeasonData();
    txName.SetText(Util::ToLanguageText(data.dramaName));
    icon.SetSprite(Util::ToLanguageImg(data.beginIcon));
    txGoal.SetText(Util::ToLanguageText(data.goalTx));
    txDes.SetText(Util::ToLanguageText(data.specialDesTx));
    btnSeason = &GameCtrl::instance->hud.Spawn<HudButton>("btnSeason", data.beginIcon, "tx_ui_dramaTitle", [this] {
        SoundCtrl::Play(SoundType::Click);
        SetActive(true);
    });
}

// Swaps the ordinary introduction for the scenario's and hides the asset level button, once the
// features are set up.
void DramaSeasonBase::AfterGameInit() {
    GameCtrl& game = *GameCtrl::instance;
    game.showBBC = game.canshowBBC = true;
    game.DoShowBBC();
    game.intrduce_Obj.SetActive(false);
    game.objDramaIntrodution.SetActive(true);
    game.objBtnAssetLv.SetActive(false);
}

// Judges by the total money, not by the money field alone, which is what Pay draws on.
double DramaSeasonBase::GetEndValue() const {
    return Player::Instance().GetTotalMoney();
}

// Both ages are set before the display is refreshed, so it never shows a new age beside an old
// limit.
void DramaSeasonBase::SetAges(int age, int retirementAge) {
    GameDataController::year = age;
    Player::Instance().year_Max = retirementAge;
    GameCtrl::instance->UpdateUI_Age();
}

// Replaces the money instead of adding to it, and takes the mood back to its initial value. The
// two calls on the game come last because they follow from the new sum.
void DramaSeasonBase::SetFortune(double money) {
    Player::Instance().money = money;
    Player::Instance().SetMoodToTarget(Player::initMood);
    GameCtrl::instance->UpdateUI_AssetLv();
    GameCtrl::instance->CheckBBC();
}

// The tab keeps its place, but pressing it now only tells the player that it is banned.
void DramaSeasonBase::BanTab(TabType_Normal type) {
    GameCtrl::instance->SystemTab(type).SetHandler(TellBanned);
}

// Leaves the family page with its heirlooms alone.
void DramaSeasonBase::BanFamily() {
    TabCtrl_Normal_RedPoint& tabs = GameCtrl::instance->familyCtrl->tabCtrl_Normal_redPoint;
    using enum TabType_Normal_RedPoint;
    for (const TabType_Normal_RedPoint type : {Fere, House, Child}) {
        // The handler is set while Find can still reach the tab, before it is removed.
        tabs.Find(type)->SetHandler(TellBanned);
        tabs.Remove(type);
    }
    // Comes after the removals, so that the page opens on a tab that is left.
    tabs.ShowFirstTab();
    BanTab(TabType_Normal::Fere);
}

// Puts the money of this moment into the text, so a scenario that sets its own sum has to call
// SetFortune first.
void DramaSeasonBase::Introduce() {
    GameCtrl::instance->txDramaIntrodution.SetText(
        Util::ToLanguageText(SeasonData().openTx, CommonTools::NumToChinese(Player::Instance().money)));
}

// Takes the price only if the money covers it, and an exact match is enough: 500 pays a price of
// 500 and leaves 0. Otherwise nothing is taken, the player is told, and the caller must not hand
// over the goods. The display is not refreshed here.
bool DramaSeasonBase::Pay(double price) {
    if (price > Player::Instance().money) {
        GameHintCtrl::instance->ShowCashNotEnough();
        GameHintCtrl::instance->ShowHintText();
        return false;
    }
    Player::Instance().money -= price;
    return true;
}

// Takes a language key, not finished text.
void DramaSeasonBase::Narrate(const std::string& key) {
    GameHintCtrl::instance->ShowOtherInformEventHint(Util::ToLanguageText(key), SoundType::PopTab, true,
                                                     HintType_GameOther::Default_Left);
}

void DramaSeasonBase::ShowTip() {
    SoundCtrl::Play(SoundType::Click);
    dramaTip.SetActive(true);
}

void DramaSeasonBase::ShowNoRewardRanklist() {
    SoundCtrl::Play(SoundType::Click);
    GameCtrl::instance->dramaRanklistCtrl->ShowTab_NoReward(season);
}

void DramaSeasonBase::Close() {
    SetActive(false);
    SoundCtrl::Play(SoundType::Close);
    GameHintCtrl::instance->ShowHintText();
}
