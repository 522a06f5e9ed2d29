#pragma once

#include "engine/Ui.h"
#include "family/home/FereBreakUp.h"

// A married spouse's room: its words and skill, trying for a child, and the way to a divorce.
class FereMsg : public ui::Panel {
public:
    FereMsg(ui::Node* parent, std::string name) : Panel(parent, std::move(name)) { SetActive(false); }
    void Init(std::shared_ptr<FerePersonBase> ferePersonBase);
    void Update_UI();
    // A new year brings new tries.
    void ResetLoveTime();

    static constexpr int loveTimeLimit = 3;

private:
    void OnUpdate() override;
    void OnHidden() override { HideFereWord(); }
    void ShowFereWord() const;
    void HideFereWord();
    void Close();

    // Conception.
    void Love();
    static bool CheckMakeCloseSuccess();
    static bool HasRoomForChild();

    std::shared_ptr<FerePersonBase> curFere;
    int loveTime = 0;  // this year's tries, with all spouses together

    // The words stay in their bubble for a while after the room opens.
    static constexpr float fereWordDefaultShowTime = 2;  // seconds
    float fereWordCurShowTime = 0;

    FereBreakUp fereBreakUp{this, "fereBreakUp"};
    ui::Button icon{this, "icon", [this] { ShowFereWord(); }};
    ui::Image curtain0{this, "curtain0"};
    ui::Image curtain1{this, "curtain1"};
    ui::Text txName{this, "txName"};
    ui::Node bgFereWord{this, "bgFereWord", ui::hidden};
    ui::Text txFereWord{&bgFereWord, "txFereWord"};
    ui::Text txSkill{this, "txSkill"};
    ui::Gauge flowers{this, "flowers"};
    ui::Text txLoveTime{this, "txLoveTime"};
    ui::Button btnLove{this, "btnLove", [this] { Love(); }};
    ui::Button btnBreakUp{this, "btnBreakUp", [this] { fereBreakUp.Init(curFere); }};
    ui::Button btnBack{this, "btnBack", [this] { Close(); }};
};
