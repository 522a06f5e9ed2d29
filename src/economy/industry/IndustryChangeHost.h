#pragma once

#include "engine/Ui.h"
#include "foundation/widgets/CloseButton.h"

class ChildEntity;

// Asks whether to go to the children and pick a manager for a business.
class IndustryChangeHost : public ui::Dialog {
public:
    using Dialog::Dialog;

    // In place of the present manager, or for a business that has none.
    void Init(const ChildEntity& manager);
    void TurnToChild();

private:
    void OK();

    ui::Text txTitle{this, "txTitle"};
    ui::Button btnOK{this, "btnOK", [this] { OK(); }};
    CloseButton btnClose{this};
};
