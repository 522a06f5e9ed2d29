#pragma once

#include "engine/Ui.h"
#include "foundation/widgets/CloseButton.h"

// One troop type to be ticked.
class ArmyTypeChooseTabItem : public ui::Panel {
public:
    using Panel::Panel;
    ui::Button btn{this, "btn"};
};

// Lets the player pick the troop types of a campaign.
class ArmyTypeChooseTab : public ui::Dialog {
public:
    using Dialog::Dialog;
    using Choice = std::vector<int>;

    // Edits a copy of the chosen row ids; only a confirmed choice is handed back.
    void ShowTab(Choice chosen, std::function<void(const Choice&)> onConfirm);

private:
    void Toggle(int typeID, ui::Button& button);
    void OK();

    Choice listChooseTypeID;
    std::function<void(const Choice&)> onConfirm_;

    ui::List<ArmyTypeChooseTabItem> listItem{this, "listItem"};
    ui::Button btnOK{this, "btnOK", [this] { OK(); }};
    CloseButton btnClose{this};
};
