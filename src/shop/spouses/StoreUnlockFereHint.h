#pragma once

#include "shop/SceneDialog.h"

class FerePersonBase;
struct StoreData;

// Presents a spouse who was just unlocked, and says where to meet.
class StoreUnlockFereHint : public SceneDialog<StoreUnlockFereHint> {
public:
    using SceneDialog::SceneDialog;

    void Show(const FerePersonBase& ferePersonBase, const StoreData& curFereData);

private:
    ui::Image imgFere{this, "imgFere"};
    ui::Text textName{this, "textName"};
    ui::Text textDes{this, "textDes"};
    ui::Button btnOK{this, "btnOK", [this] { Hide(); }};
};
