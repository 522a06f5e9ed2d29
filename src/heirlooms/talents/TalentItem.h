#pragma once

#include "engine/Ui.h"

class TalentShow;
struct TalentData;

// One leaf on the talent panel.
class TalentItem : public ui::Panel {
public:
    TalentItem(ui::Node* parent, std::string name, TalentShow& show, TalentData& leaf);

    void UpdateUI();
    // The new level shows when the animation ends; until then nothing can be tapped.
    void PlayUpgrade();

    TalentData& talentData;
    ui::Button btn{this, "btn", [this] { ShowUpdateTab(); }};

private:
    static constexpr float kUpgradeSeconds = 0.7F;

    void ShowUpdateTab();
    void Ani_After();

    TalentShow& show;
    ui::Image icon{this, "icon"};
    ui::Text txName{this, "txName"};
    ui::Text txLevel{this, "txLevel"};
    ui::Gauge sdLevel{this, "sdLevel"};
    ui::Node objLock{this, "objLock"};
    ui::Node objLink{this, "objLink"};  // the branch that leads here from the former leaf
    ui::Animator ani{this, "ani", {{"TalentUpgrade", kUpgradeSeconds, {{kUpgradeSeconds, [this] { Ani_After(); }}}}}};
};

// One tree on the talent panel: its name and its chain of leaves.
class TalentItemBox : public ui::Panel {
public:
    using Panel::Panel;

    ui::Text txName{this, "txName"};
    ui::List<TalentItem> leaves{this, "leaves"};
};
