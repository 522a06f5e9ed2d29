/*
 * Declares a row that holds no good of its own: Init can be called again to show another.
 */
#pragma once

#include "engine/Ui.h"

class Archive_MarketCtrl;
struct GoodsData;

// One good on the archive's market page.
class Archive_MarketBtn : public ui::Panel {
public:
    using Panel::Panel;

    void Init(Archive_MarketCtrl& page, const GoodsData& goods, bool isUnlocked);

private:
    ui::Image Img_Head{this, "Img_Head"};
    ui::Text Text_GoodsName{this, "Text_GoodsName"};
    ui::Button btn{this, "btn"};
};
