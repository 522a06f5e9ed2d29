#pragma once

#include "foundation/sound/SoundType.h"
#include "honours/HeirloomFace.h"

struct SignInReward_7_Data;

// A popup that shows one of the calendar's rewards in large, over some words.
class SignInRewardPopup : public ui::Dialog {
public:
    SignInRewardPopup(ui::Node* parent, std::string name, const char* titleKey);

protected:
    void Show(const SignInReward_7_Data& row, const std::string& words);

private:
    void Close();

    const char* const titleKey;

    ui::Text txTitle{this, "txTitle"};
    ui::Image portrait{this, "portrait"};
    ui::Image icon{this, "icon"};
    ui::Text txAmount{this, "txAmount"};
    HeirloomDisplay heirloom{this, "heirloom"};
    ui::Text txWords{this, "txWords"};
    ui::Button btnOK{this, "btnOK", [this] { Close(); }};
};

// Describes a reward, claimed or not. A spouse speaks meanwhile.
class SignInRewardDetail_7 : public SignInRewardPopup {
public:
    SignInRewardDetail_7(ui::Node* parent, std::string name)
        : SignInRewardPopup(parent, std::move(name), "tx_ui_signInDetail") {}

    void Init(const SignInReward_7_Data& row);

private:
    void OnHidden() override;

    SoundType voice = SoundType::None;
};

// Shows what was just claimed.
class SignInRewardGetHint_7 : public SignInRewardPopup {
public:
    SignInRewardGetHint_7(ui::Node* parent, std::string name)
        : SignInRewardPopup(parent, std::move(name), "tx_ui_signInGot") {}

    void Init(const SignInReward_7_Data& row);
};

// Opens the box of an heirloom that an extra reward drew.
class SignInRewardAniCtrl : public ui::Dialog {
public:
    using Dialog::Dialog;

    void Play(const HeirloomFace& drawn);

private:
    static constexpr float kSeconds = 1.2f;
    static constexpr float kLidOpensAt = 0.6f;

    static void PlaySound_HeirloomOpen();

    HeirloomDisplay heirloom{this, "heirloom"};
    ui::Animator pd{this, "pd", {{"open", kSeconds, {{kLidOpensAt, PlaySound_HeirloomOpen}}}}};
    ui::Button btnOK{this, "btnOK", [this] { SetActive(false); }};
};
