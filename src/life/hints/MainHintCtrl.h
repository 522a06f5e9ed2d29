#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/Ui.h"
#include "life/hints/HintEvent.h"

class Archive_Challenge_Hint;
class HintWithFere_Main;
struct HookReward;

// A hint that is shown with a spouse's portrait.
struct HintWithFereEvent {
    std::string text;
    int ID = 0;
    bool tag_turnOver = false;  // the portrait is mirrored
    SoundType soundType = SoundType::None;
};

// The popup queue of the main scene. Features queue a hint and call ShowHintText, which shows one; closing that one
// calls it again. When nothing is left it takes the menu's deferred steps.
class MainHintCtrl : public ui::Panel {
public:
    MainHintCtrl(ui::Node* parent, std::string name);

    static inline Handle<MainHintCtrl> instance;
    static inline bool duringShow = false;  // a chain of popups is running

    // Queueing.
    void ShowMainOtherHint(const std::string& text, SoundType soundType, bool ifPlaySound, HintType_MainOther type,
                           std::function<void()> onClosed = {});
    void ShowFereHint(int ID, const std::string& text, SoundType soundType, bool tag_turnOver);
    void ShowTalentNotEnough();
    void ShowDiamondNotEnough();
    void ShowAnnounce() { tag_showAnnounce = true; }
    // The port's: the income of an absence, the same with its bonus, and a claimed reward, of which there is nothing
    // to show without its picture.
    void ShowHookIncome(double income, int seconds);
    void ShowHookIncome_2(double income);
    void ShowHookReward(const std::string& text, const HookReward& reward);

    void ShowHintText();
    // Queues an ordinary hint and runs the queue.
    void Tell(const std::string& text, SoundType soundType = SoundType::PopTab);

    // Opened at once by the archive and by the daily mission.
    Archive_Challenge_Hint* archive_Challenge_Hint = nullptr;

    HintWithFere_Main* hintWithFere = nullptr;

    // The deferred steps.
    bool tag_showAnnounce = false;
    bool tag_showStore = false;  // at its talent-point page
    bool tag_showFereSexChange = false;
    bool tag_showStartGuid = false;
    bool tag_showSiginIn = false;
    bool tag_showWatchADGetDiaTab = false;  // the next shortage of diamonds offers a video

private:
    void ShuntOtherHintMsg(const HintEvent& e);
    void RunDeferredSteps();
    void OnClickHint();

    std::deque<HintEvent> listOtherMsg;
    std::function<void()> closing;  // of the hint that the box shows
    std::deque<HintWithFereEvent> listHintWithFere;

    ui::Dialog objHint{this, "objHint", ui::View{"MainHintBox"}};
    ui::Text txHint{&objHint, "txHint"};
    ui::Button btnOK{&objHint, "btnOK", [this] { OnClickHint(); }};
};
