#pragma once

#include "shop/SceneDialog.h"

// Announces diamonds received during a life, in its turn among that scene's popups.
class GetDiamondHint : public SceneDialog<GetDiamondHint> {
public:
    using SceneDialog::SceneDialog;

    void Show(double diamondCount);

private:
    void BtnOnClick();

    ui::Text textGet{this, "textGet"};
    ui::Button btnOK{this, "btnOK", [this] { BtnOnClick(); }};
};
