#pragma once

#include "shop/SceneDialog.h"

// The menu's popup for too few talent points or diamonds, with the way to more. Closing it runs the menu's queue.
class ShortageHint : public SceneDialog<ShortageHint> {
public:
    enum class Kind { TalentPoints, Diamonds, DiamondsForVideo };

    using SceneDialog::SceneDialog;

    void Show(Kind kind);

private:
    void Close();
    void GetMore();

    ui::Image imgIcon{this, "imgIcon"};
    ui::Text txHint{this, "txHint"};
    ui::Button btnCancel{this, "btnCancel", [this] { Close(); }};
    ui::Button btnMore{this, "btnMore", [this] { GetMore(); }};

    Kind kind_ = Kind::Diamonds;
};
