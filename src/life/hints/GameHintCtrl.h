#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ui.h"
#include "life/hints/HintEvent.h"
#include "life/hints/TextBox.h"
#include "life/summary/SummaryLines.h"

class AchievementHint;
class ArmyFightResultHint;
class AssetLvHint;
class BankHint;
class BanquetAwardHint;
class BBCTip;
class ChallengeHint;
class ChildSetName;
class Fere3007ChooseSkill;
class FereCombineTip;
class FereEncounter;
class GetDiamondHint;
class HeirloomEntity;
class HeirloomHint_Game;
class HeirloomTaste;
class ModEventTip;
class WatchADAddMoneyNew;
struct ArmyFightRecordData;
struct IndustryData;

// An heirloom whose skill has just acted.
struct HeirloomHintEvent {
    std::shared_ptr<HeirloomEntity> entity;
    std::string words;  // blank: the heirloom's skill text
};

// The popup queue of the game scene. Features queue what they have to tell and call ShowHintText, which shows the one
// most urgent item; every popup that it opens calls it again on closing, until nothing is left.
class GameHintCtrl : public ui::Node {
public:
    GameHintCtrl(ui::Node* parent, std::string name);

    static inline Handle<GameHintCtrl> instance;

    void ShowHintText();

    // Queues a plain hint and runs the queue: how a feature refuses or confirms what the player just did.
    void Tell(const std::string& text, SoundType soundType = SoundType::PopTab);
    // The same for what the running scenario forbids.
    void TellBanned();
    // Whether the player is laid up by a breakdown; if so, he is told for how long.
    bool RefuseInBreakdown();

    // Queueing texts. The second list comes before the year's summary and news, the first after them.
    void ShowOtherInformEventHint(const std::string& text, SoundType soundType = SoundType::PopTab,
                                  bool ifPlaySound = true, HintType_GameOther type = HintType_GameOther::Common);
    void ShowOtherInformEventHint2(const std::string& text, SoundType soundType = SoundType::PopTab,
                                   bool ifPlaySound = true, HintType_GameOther type = HintType_GameOther::Common);
    void ShowCashNotEnough();
    // The same, and runs the queue.
    void TellCashNotEnough();
    void ShowAssetLvHint(const std::string& text, int num);
    void ShowScienceTreeInformEventHint(const std::string& text);

    // Queueing for the economy.
    void ShowItemEventHint(const std::string& text);
    void ShowBBCOpenHint(const std::string& text, bool ifwait, bool ifOpen);
    void ShowBankEventHint(const std::string& text, SoundType soundType);

    // Queueing for the mood.
    void ShowModEventHint(const std::string& text, std::function<void()> doEvent, int param, SoundType soundType);
    void ShowMoodBoomTime();
    void ShowMoodBoomTimeEvent();

    // Queueing for the family.
    void ShowFereEncounter(std::shared_ptr<FerePersonBase> fere, const std::string& text, bool showFrontly);
    void ShowBanquetUpLevelHint(const std::string& text);
    void ShowBanquetAwardHint(const std::string& text);
    void ShowChildAskJobHint(std::shared_ptr<ChildEntity> child);
    void EnsureChildAskJobHint();
    void ShowSetChildNameEventHint() { tag_SetChildName = true; }
    void GetPregnentFere();

    // Queueing for what outlasts the life.
    void ShowHeirloomHint(std::shared_ptr<HeirloomEntity> entity, const std::string& words = {});
    void ShowAchievementHint(int ID);
    void ShowGetDiamondHint(double diamondCount);

    // Filing the lines of the yearly summary.
    void RecordIncome(const IndustryData& industry, const std::string& content, double income);
    void RecordBBC(IncomeHintEvent hint, BBCState bbc_type, const std::string& income_Type);
    void RecordFere(FerePersonBase& fere, SummaryHintType hintType);
    void RecordFereForFere3007(FerePersonBase& fere, const std::string& text);
    // Takes back what that spouse filed this year.
    void ForgetFere(const FerePersonBase& fere);
    void RecordChild(std::shared_ptr<ChildEntity> child, const std::string& text, SummaryHintType hintType,
                     double value = 0);

    // Showing at once, past the queue.
    void ShowOnce(const std::string& text) { hint_UI.Show(text); }
    void ShowError(const std::string& text) { ShowOnce(text); }
    void ShowMaskMessage();
    void ShowChallengeHint();

    // Dropping what is queued.
    void ClearBanquetHint() { banquetEventList.clear(); }
    void ClearotherInformEventList() { otherInformEventList.clear(); }
    void ClearHintRecord();

    bool tag_marryFirst = true;         // the first marriage is still to be offered
    bool tag_showDateChooseSex = true;  // the dating list still needs its first refresh
    bool tag_heirloomTaste = false;     // a trial heirloom is to be offered
    bool tag_ShowDailyEvent = false;    // a daily event was drawn
    bool tag_SetChildName = false;      // the next turn brings births
    bool tag_fereAnnoy = false;         // the spouses have quarrelled
    bool tag_showDateRedPoint = true;   // cleared to let one encounter pass without lighting the dating tab
    bool checkGuid = false;             // the first-play guide waits for the queue to empty
    bool checkGuidOver = false;         // so does the game-over guide

    // This year's summary lines, until the summary takes them.
    std::vector<IncomeHintEvent> IncomeHintList;
    std::vector<IncomeHintEvent> BBCHintList;
    std::vector<FereHintEvent> FereHintList;
    std::vector<ChildHintEvent> ChildHintList;

    // Queues that their features use directly.
    std::deque<std::shared_ptr<ArmyFightRecordData>> listArmyResultList;
    std::deque<std::shared_ptr<ChildEntity>> childAskSetJobEventList;
    std::deque<std::shared_ptr<FerePersonBase>> pregnentFereEventList;

    TextBox hint_UI{this, "hint_UI"};
    TextBox hint_UI_Left{this, "hint_UI_Left", ui::View{"LeftTextBox"}};
    TextBox objGoodsMsg{this, "objGoodsMsg", ui::View{"GoodsNews"}};
    ui::Node objQuietYear{&objGoodsMsg, "objQuietYear"};  // the news says that nothing happened: it stands centred
    TextBox m_ModADResultTip{this, "m_ModADResultTip", ui::View{"ModADResultTip"}};

    // The popups of the areas, set in their Scene.cpp.
    AssetLvHint* assetLvHint = nullptr;
    ModEventTip* modEventTip = nullptr;

    BBCTip* m_BBCTip = nullptr;
    BankHint* bankHint = nullptr;
    ArmyFightResultHint* armyFightResultHint = nullptr;

    FereEncounter* fereEncounter = nullptr;
    FereCombineTip* fereCombineTip = nullptr;
    Fere3007ChooseSkill* fere3007ChooseSkill = nullptr;
    ChildSetName* childSetName = nullptr;
    BanquetAwardHint* m_BanquetAwardHint = nullptr;

    HeirloomTaste* heirloomTaste = nullptr;
    HeirloomHint_Game* heirloomHint_Game = nullptr;

    AchievementHint* achievementHint = nullptr;
    ChallengeHint* m_ChallengeHint = nullptr;

    WatchADAddMoneyNew* watchADAddMoneyNew = nullptr;
    GetDiamondHint* m_GetDiamondHint = nullptr;

private:
    // The queue's rules in order of urgency; each tells whether it has shown something.
    bool ShowUrgent();
    bool ShowSummary();
    bool ShowGoodsNews();
    bool ShowMessage();
    bool ShowQuestion();
    void OnNothingPending();

    void ShuntOtherHintMsg(const HintEvent& e);

    std::deque<HintEvent> otherInformEventList2;
    std::deque<HintEvent> otherInformEventList;
    std::deque<HintEvent> modEventList;
    std::deque<HintEvent> bankEventList;
    std::deque<HintEvent> BBCShowEventList;
    std::deque<HeirloomHintEvent> heirloomHintList;
    std::deque<std::string> itemEventList;
    std::deque<std::string> ScienceTreeInformEventList;
    std::deque<std::string> banquetEventList;
    std::deque<std::string> banquetAwardEventList;
    std::deque<int> achievementHintList;
    std::deque<double> getDiamondHintList;
    std::string illHintText;
};
