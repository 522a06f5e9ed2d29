#pragma once

#include "engine/Ui.h"
#include "foundation/widgets/CloseButton.h"

class DateFereMsg;
class FerePersonBase;

// The matchmaker, who names the price of a date or a proposal and asks before arranging it.
class DateFereAssociate : public ui::Dialog {
public:
    DateFereAssociate(ui::Node* parent, std::string name, DateFereMsg& detail);
    void Init(const FerePersonBase& fere);

private:
    void OK();

    DateFereMsg& dateFereMsg;
    ui::Image icon{this, "icon"};
    ui::Text txAsk{this, "txAsk"};
    ui::Button btnOK{this, "btnOK", [this] { OK(); }};
    CloseButton btnClose{this};
};
