#pragma once

#include "economy/salt/BBC_SalinaCtrl.h"
#include "foundation/widgets/CloseButton.h"

// Explains the salt trade.
class BBC_Explain : public ui::Dialog {
public:
    using Dialog::Dialog;

private:
    CloseButton btnClose{this};
};

// The page's opening: a sheet of paper rolls off the salt market, and the page's help button comes once it is half
// gone. The sheet does not stop taps, so the market can be used at once.
class BBC_AnimationEvent : public ui::Node {
public:
    BBC_AnimationEvent(ui::Node* parent, std::string name, ui::Node& button)
        : Node(parent, std::move(name), ui::hidden), BBC_button(button) {}

    void Play();

private:
    void ShowButton() { BBC_button.SetActive(true); }
    void AnimationOver() { SetActive(false); }

    static constexpr float kSeconds = 0.6F;
    static constexpr float kButtonSeconds = 0.3F;

    ui::Node& BBC_button;
    ui::Animator ani{
        this,
        "ani",
        {{"BBCOpen", kSeconds, {{kButtonSeconds, [this] { ShowButton(); }}, {kSeconds, [this] { AnimationOver(); }}}}}};
};

// The investment page, through which the life and its turns reach the salt market.
class BBCController : public ui::Panel {
public:
    using Panel::Panel;

    void Init() { m_SalinaCtrl.Init(); }
    void UpdateBBCIncome() { m_SalinaCtrl.Income(); }
    void UpdateNextYear() { m_SalinaCtrl.NextYear(); }
    double GetTotalMoney() const { return m_SalinaCtrl.GetTotalMoney(); }

    BBC_SalinaCtrl m_SalinaCtrl{this, "m_SalinaCtrl"};

private:
    void OnShown() override { bbcAni.Play(); }

    BBC_Explain introduce_Obj{this, "introduce_Obj"};
    ui::Button introduce_btn{this, "introduce_btn", [this] { introduce_Obj.SetActive(true); }};
    BBC_AnimationEvent bbcAni{this, "bbcAni", introduce_btn};
};
