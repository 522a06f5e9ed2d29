#pragma once

#include "engine/Ui.h"
#include "family/banquet/BanquetData.h"
#include "foundation/widgets/CloseButton.h"

class BanquetBtn;
class BanquetSkill;

// Lobbies one guest. It stays open, at a higher price, until the guest gives in or the player gives up.
class BanquetSelectTap : public ui::Dialog {
public:
    BanquetSelectTap(ui::Node* parent, std::string name, BanquetSkill& awards)
        : Dialog(parent, std::move(name)), awards(awards) {}

    void ShowMSG(BanquetBtn& seat);

private:
    void OnClick_Negotiate();
    void Yes(BanquetData& guest);
    void NO(const BanquetData& guest);
    void ShowCost();
    std::string GetStr(const std::string& key, const BanquetData& guest) const;

    BanquetSkill& awards;
    BanquetBtn* curSelectBanquetBtn = nullptr;

    ui::Image img_Picture{this, "img_Picture"};
    ui::Text text_Name{this, "text_Name"};
    ui::Text Text_Top{this, "Text_Top"};
    ui::Text Text_Decs{this, "Text_Decs"};
    ui::Text text_LobbyCost{this, "text_LobbyCost"};
    ui::Button btnNegotiate{this, "btnNegotiate", [this] { OnClick_Negotiate(); }};
    CloseButton btnClose{this};
};
