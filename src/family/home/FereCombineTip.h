#pragma once

#include "life/hints/HintEvent.h"
#include "life/hints/TextBox.h"

// The popup of a wedding that completed a set: the flowers of harmony before it and after.
class FereCombineTip : public TextBox {
public:
    using TextBox::TextBox;
    void Show(const HintEvent& e);

private:
    ui::Gauge flowersBefore{this, "flowersBefore"};
    ui::Gauge flowersAfter{this, "flowersAfter"};
};
