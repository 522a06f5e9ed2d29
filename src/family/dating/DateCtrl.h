#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/Ui.h"
#include "family/dating/DateFereMsg.h"
#include "family/dating/DateItem.h"
#include "family/dating/FereRefeshADAsk.h"
#include "family/spouses/FerePersonBase.h"
#include "foundation/widgets/CloseButton.h"

class FerePs_1002;

// The dating page. It holds this life's candidates (DatePool.cpp), sells rolls for a meeting at a doubling price, and
// lists those who have been met.
class DateCtrl : public ui::Panel {
public:
    using Fere = std::shared_ptr<FerePersonBase>;

    DateCtrl(ui::Node* parent, std::string name);

    static inline Handle<DateCtrl> instance;

    // The start of a life: first the pool, then any marriages that it begins with, then the list.
    void Init();
    void MarryWithoutCourtship(Fere fere);
    void CreateFereItem(const Fere& theOtherFere = nullptr);

    // The tab's button.
    void Show();

    // The pool. `RollFere` takes one out into `rollFereTemp`, and with `tag_FereCheck` meets it.
    double GetSpendMoney() const;
    void RollFere(bool tag_FereCheck);
    void RemoveTargetFere(const Fere& p_fere);
    // After any change to `listFactRollFere`.
    void CalAllRollWeight();

    // The list. `ShowNoneText` follows every change to it.
    std::vector<DateItem*> GetShowFere() const;
    void ShowNoneText();
    void RefreshFereGoodfeeling();
    // Rolls the listed candidates' properties again.
    void DoRefeshFere();

    // The complete sets among the player's spouses.
    int GetSetCount() const;

    // Null when that spouse is not in this life's pool, or not of that class.
    template <class T = FerePersonBase>
    std::shared_ptr<T> GetTargetFere(int ID) const {
        const auto found = dicFere.find(ID);
        return found == dicFere.end() ? nullptr : std::dynamic_pointer_cast<T>(found->second);
    }

    std::map<int, Fere> dicFere;         // every candidate of this life
    std::vector<Fere> listFactRollFere;  // those that a roll can still bring
    std::vector<Fere> listDefaultFere;   // those fit for a first marriage
    Fere rollFereTemp;
    double roundNum = 0;  // paid rolls

    // Harmony mode, which an heirloom starts: all spouses are of one property, and each `heCombineStep` make a set.
    bool tag_harmoney = false;
    int heCombineStep = 6;

    // Those whom other features meet or count for; each may be null.
    std::shared_ptr<FerePs_1002> ferePs_1002;
    Fere ferePs_2001;
    Fere ferePs_2002;
    Fere ferePs_2003;
    Fere ferePs_2004;
    Fere ferePs_2005;
    Fere ferePs_2006;
    Fere ferePs_2007;

    ui::List<DateItem> listDateItem{this, "listDateItem"};
    ui::Button btnRoll{this, "btnRoll", [this] { ShowRollFereAskTab(); }};
    DateFereMsg dateFereMsg{this, "dateFereMsg"};
    FereRefeshADAsk ad_Refesh_Ctrl{this, "ad_Refesh_Ctrl"};

private:
    void OnShown() override { RefeshADState(); }
    void OnUpdate() override { UpdateBtnState(); }

    // Who takes part in this life.
    void CheckHookUnlock();
    void CheckSignIn7Join();
    void CheckStoreUnlock();
    void CheckDramaJoin();
    void Admit(int ID, bool unlocked, const char* firstMeetingKey);
    void GetSpecialFieldFere();

    void ShowRollFereAskTab();
    void Sure_RollFere();
    bool MeetsSomebody() const;
    void UpdateBtnState();
    void RefeshADState();

    std::vector<Fere> listMustBingoFere;  // newly unlocked: the next rolls bring them in turn
    float allWeight = 0;
    int mustBingoCal = 0;  // misses in a row

    ui::Text txRollPrice{this, "txRollPrice"};
    ui::Node txFereNone{this, "txFereNone"};
    ui::Button ad_Refesh{this, "ad_Refesh", ui::hidden, [this] { ad_Refesh_Ctrl.Init(); }};
    ui::Text txAdTime{&ad_Refesh, "txAdTime"};

    ui::Dialog objRollFereAskTab{this, "objRollFereAskTab", ui::View{"DateRollAsk"}};
    ui::Text txRollFereAsk{&objRollFereAskTab, "txRollFereAsk"};
    ui::Button btnSureRoll{&objRollFereAskTab, "btnOK", [this] { Sure_RollFere(); }};
    CloseButton btnCancelRoll{&objRollFereAskTab};
};
