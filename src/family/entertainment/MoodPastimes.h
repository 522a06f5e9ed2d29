#pragma once

#include "family/entertainment/Pastime.h"

// Tells how a pastime has moved the mood.
class EntertainTip : public ui::Dialog {
public:
    using Dialog::Dialog;
    void Init(int moodChange, std::string tip);

private:
    void CloseSelf();

    ui::Text contentText{this, "contentText"};
    ui::Text result_mood{this, "result_mood"};
    ui::Image bg_img{this, "bg_img"};
    ui::Button btnClose{this, "btnClose", [this] { CloseSelf(); }};
};

// A pastime that buys a change of mood, and at which a spouse may be met.
class MoodPastime : public Pastime {
public:
    MoodPastime(ui::Node* parent, std::string name, EntertainTip& tip) : Pastime(parent, std::move(name)), m_tip(tip) {}

protected:
    // The change is at least `from`, and below `to`.
    void DrawMood(int from, int to);
    // What follows the payment: the mood moves and the panel closes.
    void Enjoy();
    void ShowTip(const char* resultKey);
    static void Report(const char* event);

private:
    EntertainTip& m_tip;
    int moodValue = 0;
    ui::Text mood_text{this, "mood_text"};
};

// Drinking, which raises the mood.
class DrinksanhuaCtrl : public MoodPastime {
public:
    using MoodPastime::MoodPastime;
    void Show();

private:
    void OnClickCost() override;
};

// A talk over incense, which lowers it.
class TalkWillCtrl : public MoodPastime {
public:
    using MoodPastime::MoodPastime;
    void Show();

private:
    void OnClickCost() override;
};
