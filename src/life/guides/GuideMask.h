#pragma once

#include <functional>
#include <string>

#include "engine/Ui.h"

// One step of a guide: a few words, and what they point at.
struct GuideStep {
    enum class LeftBy {
        NextButton,  // the guide's own
        Tap,         // on the target, once that has done its work
        Game,        // the action that the step asks for tells the guide itself
    };

    std::string textKey;  // empty for a pointing hand alone
    LeftBy leftBy = LeftBy::NextButton;
    // Asked every frame, as rows come and go. Only this node answers to taps.
    std::function<ui::Node*()> target = {};
    bool ifNeedBg = true;      // darkens the rest of the screen
    std::string nextKey = {};  // the next button's word, when it is not the usual one
};

// What the guides have in common: they show one step at a time. A step whose target cannot be seen offers the next
// button, so that it never strands the player.
class GuideMask : public ui::Mask {
public:
    using Mask::Mask;
    std::string ViewName() const override { return "GuideMask"; }

    void closeGuid();

protected:
    void ShowStep(GuideStep step, std::string portrait);
    // The player has left the step by the next button or by a tap on its target.
    virtual void IncreaseStep() { closeGuid(); }
    // The next button: a click, then IncreaseStep.
    virtual void OnClickNext();

    // Who speaks in the main menu.
    static std::string MenuPortrait();

    ui::Image imgScene{this, "imgScene"};  // a wide picture above the words

private:
    void OnUpdate() override { FollowTarget(); }
    void FollowTarget();
    void Lift(ui::Node* node);

    GuideStep current;
    Handle<ui::Node> lifted;

    ui::Node bg_Img{this, "bg_Img"};
    ui::Image fereImg{this, "fereImg"};
    ui::Text txWord{this, "txWord"};
    ui::Button btnNext{this, "btnNext", [this] { OnClickNext(); }};
};
