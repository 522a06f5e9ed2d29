#pragma once

#include <memory>

#include "foundation/sound/SoundType.h"
#include "honours/archive/Archive_FereBtn.h"

// The archive's page of spouses: a card for each, and a closer look at those ever married.
class Archive_FereCtrl : public ui::Panel {
public:
    using Panel::Panel;

    void Init();
    // Brings every card up to date with the spouses' sex, the unlocks and the marriages.
    void UpdateFereMsg();
    void ShowDetail(std::shared_ptr<FerePersonBase> fere);

    // The spouse's skill with its values at all four levels, as in "10/15/20/25".
    static std::string GetSkillWord(const FerePersonBase& fere);

private:
    void OnShown() override;
    void OnHidden() override { Btn_CloseMag(); }
    void Btn_PlaySound();
    void Btn_CloseMag();
    void StopVoice();

    std::shared_ptr<FerePersonBase> curFere;
    SoundType curPlayFereSound = SoundType::None;

    ui::List<Archive_FereBtn> cards{this, "cards"};
    ui::Node Msg{this, "Msg", ui::hidden};
    ui::Image Img_Fere{&Msg, "Img_Fere"};
    ui::Text Text_Name{&Msg, "Text_Name"};
    ui::Text Text_SKill{&Msg, "Text_SKill"};
    ui::Button btnVoice{&Msg, "btnVoice", [this] { Btn_PlaySound(); }};
    ui::Button btnBack{&Msg, "btnBack", [this] { Btn_CloseMag(); }};
};
