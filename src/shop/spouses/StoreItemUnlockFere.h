#pragma once

#include <memory>

#include "engine/Ui.h"

class FerePersonBase;
class StoreUnlockFere;
struct StoreData;

// The card of a spouse on sale: picture, name, skill and price.
class StoreItemUnlockFere : public ui::Panel {
public:
    StoreItemUnlockFere(ui::Node* parent, std::string name, StoreUnlockFere& page, const StoreData& curFereData);

    double Cost() const;
    bool IsLocked() const;
    // Follows the sex that the player courts, and the unlock.
    void UpdateUI();

private:
    void BtnTryUnlock();
    void OnClickFere();

    ui::Image img_fere{this, "img_fere"};
    ui::Image imgHead{this, "imgHead"};
    ui::Text text_Name{this, "text_Name"};
    ui::Text text_Skill{this, "text_Skill"};
    ui::Text text_Price{this, "text_Price"};
    ui::Button btnFere{this, "btnFere", [this] { OnClickFere(); }};
    ui::Button goUnlock{this, "goUnlock", [this] { BtnTryUnlock(); }};

    StoreUnlockFere& m_StoreUnlockFere;
    const StoreData& curFereStoreData;
    std::shared_ptr<FerePersonBase> curFere;
};
