#pragma once

#include "engine/Ui.h"

struct GeneralData;

// A general's slot in the fight dialog. Tapping it draws a general, or another in place of the one it has.
class ArmyFightAsk_GeneralItem_UI : public ui::Panel {
public:
    using Panel::Panel;

    void UpdateUI(bool open, const GeneralData* general);
    // Unveils the new general; nothing can be tapped meanwhile.
    void ShowAni();

    ui::Button btnUnlock{this, "btnUnlock"};

private:
    static constexpr auto kUnveiling = "ArmyChooseGeneral";
    static constexpr float kUnveilingSeconds = 0.7f;

    ui::Node imgPlus{this, "imgPlus"};
    ui::Node objMsg{this, "objMsg"};
    ui::Image bg{&objMsg, "bg"};
    ui::Image icon{&objMsg, "icon"};
    ui::Text txName{&objMsg, "txName"};
    ui::Blocker objAniMask{this, "objAniMask"};
    ui::Animator ani{
        this, "ani", {{kUnveiling, kUnveilingSeconds, {{kUnveilingSeconds, [this] { objAniMask.SetActive(false); }}}}}};
};
