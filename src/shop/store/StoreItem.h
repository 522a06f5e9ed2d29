#pragma once

#include <functional>

#include "engine/Ui.h"

struct StoreData;

// What the cards of packs, talent points and tickets share: a name, a picture, an amount and a button.
class StoreItem : public ui::Panel {
public:
    using Choose = std::function<void(const StoreData&)>;

    StoreItem(ui::Node* parent, std::string name, const StoreData& data, Choose choose);

private:
    ui::Text txName{this, "txName"};
    ui::Image icon{this, "icon"};
    ui::Text txGet{this, "txGet"};
    ui::Text txCost{this, "txCost"};
    ui::Button btnChoose{this, "btnChoose"};
};
