#pragma once

#include <string>
#include <utility>

#include "engine/Ui.h"
#include "life/game/GameSysBtnCtrl.h"
#include "life/game/MoneyRain.h"
#include "life/hints/TextBox.h"

class ArmyCtrl;
class BankCtrl;
class BanquetCtrl;
class BBC_SalinaCtrl;
class BBCController;
class BeforeGameOver;
class ChallengeCtrl;
class ChildCtrl;
class ChildDelegate;
class ChildSetJobAsk;
class ChildShow;
class DailyEventCtrl;
class DateCtrl;
class DramaCtrl;
class DramaRanklistCtrl;
class EnsureGameOver;
class EntertainCtrl;
class FamilyCtrl;
class FereBeginMarry;
class FereCtrl;
class FereIncident;
class GameOverUIController;
class GoodsBuy;
class GoodsPack;
class GoodsSeal;
class GoodsShop;
class GuidCtrl;
class HeirloomShow_Game;
class HintForScienceTreePoint;
class HintForScienceTreePoint_Drama;
class HintForScienceTreePoint_Qualify;
class HouseCtrl;
class IndustryCtrl;
class MsgSummaryCtrl;
class PoetryCtrl;
class QualifyingSettlement;
class QualifyingSettlementLevelMsg;
class QualifyPKMsg;
class StoreCtrl;

// A place in a view that other areas fill with panels of their own. In a path these go by their names.
class PanelShelf : public ui::ListBase {
public:
    using ListBase::ListBase;
    std::string NameOf(const ui::Node& panel) const override { return panel.Name(); }
};

// The game scene, in which one life is played: its top bar, its start (GameStart.cpp), its turns and its end
// (GameTurn.cpp), and the hub through which the features of a life reach each other. Every life has a new one.
class GameCtrl : public ui::Panel {
public:
    GameCtrl(ui::Node* parent, std::string name);

    static inline Handle<GameCtrl> instance;
    static constexpr double kInvestmentAssets = 1e8;  // total assets that open the investment panel

    // The system tabs. AddPage spawns the panel that fills the screen between the bars while its tab is open.
    template <typename Page, typename... Args>
    Page& AddPage(TabType_Normal type, std::string name, Args&&... args) {
        Page& page = pages.Spawn<Page>(std::move(name), std::forward<Args>(args)...);
        page.SetActive(false);
        SystemTab(type).objRelationCont = &page;
        return page;
    }
    TabBase_Normal& SystemTab(TabType_Normal type);
    // Opens a page, first switching to its row of tabs if need be.
    void ShowPage(TabType_Normal type);

    // The start of a life; the scene loader calls Init.
    void Init();
    void CheckNoviceGuid();

    // A turn, and the end of the life.
    void OnClickNextYear();
    // Makes the next turn keep the age, and shows so.
    void SetKeepAge(bool keep);
    // The life's one extension by video, ticket or gift has been granted: plays the next year.
    void HasAD();
    // Offers the duel if it is due, or else asks whether to retire.
    void TryShwoChallengeHint();
    void SetCanShowChallengeHint();
    void GameOver();
    void AheadRetired();

    // The top bar.
    void UpdateUI_Age();
    void UpdateUI_AssetLv();
    void InitQualifyUI();
    void ShowGoodsTip(bool ifShow);

    // The investment panel's button.
    void CheckBBC();
    void DoShowBBC();
    void ChangeSysBtnState();
    // Whether the panel is open to the player, which it stays once he has had those assets on asking.
    bool TryOpenBBC(double requiredAssets);

    // Once a turn, for the spouses' yearly skills.
    Event<> ExtraAppointmentEventForEveryYear;

    bool openBBC = false;         // the investment panel has been entered
    bool showBBC = false;         // its button is enabled
    bool canshowBBC = false;      // the tip that it is open has been queued
    bool tag_sureRetire = false;  // the player has confirmed retirement
    bool tag_keepAge = false;     // see SetKeepAge
    SysBtnState sysBtnState = SysBtnState::NormalGame;

    // The strip of small buttons beside the next-year button: `game.hud.Spawn<HudButton>(…)`.
    PanelShelf hud{this, "hud"};
    GameSysBtnCtrl m_SysBtnCtrl{this, "sysBtns"};
    TabCtrl_Normal& m_systemController = m_SysBtnCtrl.tabCtrl_Normal_01;

    // Parts that scenarios, ranked play and guides change or point at.
    ui::Node topBar{this, "topBar"};
    ui::Image imgAge{&topBar, "imgAge"};  // replaces the plain age badge when given a picture
    ui::Node objBtnAssetLv{&topBar, "objBtnAssetLv"};
    ui::Button objBtnQualifyPKMsg{&topBar, "objBtnQualifyPKMsg",
                                  ui::hidden};  // ranked play gives it picture and handler
    ui::Button btnMenu{&topBar, "btnMenu"};
    ui::Button btnNextYear{this, "btnNextYear", [this] { OnClickNextYear(); }};
    ui::Dialog intrduce_Obj{this, "intrduce_Obj", ui::View{"Introduction"}};
    ui::Button btnCloseIntroduce{&intrduce_Obj, "btnClose", [this] { CloseIntroduce(); }};
    TextBox objDramaIntrodution{this, "objDramaIntrodution", ui::View{"ScenarioIntroduction"}};
    ui::Text& txDramaIntrodution = objDramaIntrodution.text;
    MoneyRain moneyRain{this, "moneyRain"};  // for windfalls

    // The controllers and panels of the areas, set in their Scene.cpp.
    MsgSummaryCtrl* msgSummaryCtrl = nullptr;
    BeforeGameOver* beforeGameOver_UI = nullptr;
    EnsureGameOver* objEnsureGameoverTab = nullptr;
    GameOverUIController* m_GameOverUIController = nullptr;
    HintForScienceTreePoint* hintForScienceTreePoint = nullptr;
    HintForScienceTreePoint_Qualify* hintForScienceTreePoint_quailty = nullptr;
    HintForScienceTreePoint_Drama* hintForScienceTreePoint_drama = nullptr;

    DailyEventCtrl* dailyEventCtrl = nullptr;
    GuidCtrl* m_GuidCtrl = nullptr;

    GoodsShop* goodsShop = nullptr;
    GoodsPack* goodsPack = nullptr;
    GoodsBuy* goodsBuy = nullptr;
    GoodsSeal* goodsSeal = nullptr;
    IndustryCtrl* industryCtrl = nullptr;
    HouseCtrl* houseCtrl = nullptr;

    BankCtrl* bankCtrl = nullptr;
    BBCController* bbc_Ctrl = nullptr;
    BBC_SalinaCtrl* bbc_salinaCtrl = nullptr;
    ArmyCtrl* armyCtrl = nullptr;

    FamilyCtrl* familyCtrl = nullptr;
    FereCtrl* fereCtrl = nullptr;
    FereIncident* fereIncident = nullptr;
    FereBeginMarry* fereBeginMarry = nullptr;
    DateCtrl* dateCtrl = nullptr;

    ChildCtrl* childCtrl = nullptr;
    ChildShow* childShow = nullptr;
    ChildSetJobAsk* childSetJobAsk = nullptr;
    ChildDelegate* childDelegate = nullptr;

    EntertainCtrl* entertainCtrl = nullptr;
    PoetryCtrl* m_PoetryCtrl = nullptr;
    BanquetCtrl* m_BanquetCtrl = nullptr;

    HeirloomShow_Game* heirloomShow_Game = nullptr;

    QualifyPKMsg* qualifyPKMsg = nullptr;
    QualifyingSettlement* qualifyingSettlement = nullptr;
    QualifyingSettlementLevelMsg* qualifyingSettlementLevelMsg = nullptr;
    ChallengeCtrl* challengeCtrl = nullptr;

    DramaCtrl* dramaCtrl = nullptr;
    DramaRanklistCtrl* dramaRanklistCtrl = nullptr;

    StoreCtrl* storeCtrl = nullptr;

private:
    void OnUpdate() override;
    void SwitchSysBtn();

    void OnClickBeginGame();
    Routine IEBeginGame();
    void CountLife();
    void CloseIntroduce();

    void PlayYear();
    void ResetYearFlags();
    void PassRetirementAge();
    bool IsShwoChallengeHint();
    void EndLife();

    static constexpr float kPulseSeconds = 0.4F;

    PanelShelf pages{this, "pages"};

    ui::Text yera_UI{&topBar, "yera_UI"};
    ui::Text maxYera_UI{&topBar, "maxYera_UI"};
    ui::Text money_UI{&topBar, "money_UI"};
    ui::Animator m_moneyChangeAni{&topBar, "m_moneyChangeAni", {{"moneyChange", kPulseSeconds}}};
    ui::Text totalMoney_UI{&topBar, "totalMoney_UI"};
    ui::Text reputation_UI{&topBar, "reputation_UI"};
    ui::Gauge sdMood_red{&topBar, "sdMood_red"};    // how far the mood is above calm…
    ui::Gauge sdMood_blue{&topBar, "sdMood_blue"};  // …or below
    ui::Text mood_UI{&topBar, "mood_UI"};
    // Where on the whole range a mood event can strike: up to the first mark, and from the second.
    ui::Gauge moodGloomMark{&topBar, "moodGloomMark"};
    ui::Gauge moodElationMark{&topBar, "moodElationMark"};
    ui::Node objMoodWarn{&topBar, "objMoodWarn", ui::hidden};  // the mood is where an event can strike
    ui::Image imgAssetLv{&objBtnAssetLv, "imgAssetLv"};
    ui::Animator amtAssetLv{&objBtnAssetLv, "amtAssetLv", {{"moneyChange", kPulseSeconds}}};
    ui::Node objKeepAgeNextyear{this, "objKeepAgeNextyear", ui::hidden};

    ui::Button objBBCBtn{this, "objBBCBtn", [this] { SwitchSysBtn(); }};
    ui::Node objBBCRed{&objBBCBtn, "objBBCRed", ui::hidden};
    ui::Node objBBCLeft{&objBBCBtn, "objBBCLeft", ui::hidden};  // the button now leads back to town

    bool ifChosead = false;        // the extension has been offered
    bool tag_sureADTab = false;    // see HasAD
    bool tag_lifeSettled = false;  // the life has been summed up, which happens once
    bool isCanShowChallengeHint = true;
    int assetLvFormerIndex = 0;
    int highestAssetLv = 0;  // the levels up to this one have had their hint, or were leapt over
    double current_Money = 0;
};
