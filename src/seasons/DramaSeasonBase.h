#pragma once

#include <string>

#include "engine/Ui.h"
#include "foundation/player/Enums.h"
#include "foundation/widgets/TabTypes.h"

class DramaCtrl;
class HudButton;
struct DramaSeasonData;

// A scenario's rules, and its panel on the game screen. Each is spawned on the DramaCtrl in every life, and its hooks
// run only in a life of its own season. Overrides of the two set-up hooks call these first.
class DramaSeasonBase : public ui::Dialog {
public:
    // The parent is the DramaCtrl.
    DramaSeasonBase(ui::Node* parent, std::string name, Drama_Season season);

    // Sets the rule flags, before any feature reads them.
    virtual void BeforeGameInit();
    // Sets the start values, after the features have set theirs.
    virtual void AfterGameInit();
    virtual void NextYear() {}

    // What the run is judged by; the total assets unless a scenario says otherwise.
    virtual double GetEndValue() const;

protected:
    // Steps of a run's start.
    static void SetAges(int age, int retirementAge);
    static void SetFortune(double money);
    static void BanTab(TabType_Normal type);
    static void BanFamily();
    // Writes the introduction, which may name the cash.
    void Introduce();

    // Takes the price, or tells the player that it is too high.
    static bool Pay(double price);
    // Queues a few lines of the story.
    static void Narrate(const std::string& key);

    DramaCtrl* const dramaCtrl;
    HudButton* btnSeason = nullptr;  // opens the panel; made when the run starts

private:
    const DramaSeasonData& SeasonData() const;
    void ShowTip();
    void ShowNoRewardRanklist();
    void Close();

    const Drama_Season season;

    ui::Text txName{this, "txName"};
    ui::Image icon{this, "icon"};
    ui::Text txGoal{this, "txGoal"};
    ui::Button btnTip{this, "btnTip", [this] { ShowTip(); }};
    ui::Button btnRanklist{this, "btnRanklist", [this] { ShowNoRewardRanklist(); }};
    ui::Button btnClose{this, "btnClose", [this] { Close(); }};
    ui::Dialog dramaTip{this, "dramaTip", ui::View{"DramaTip"}};
    ui::Text txDes{&dramaTip, "txDes"};
    ui::Button btnCloseTip{&dramaTip, "btnClose", [this] { dramaTip.SetActive(false); }};
};
