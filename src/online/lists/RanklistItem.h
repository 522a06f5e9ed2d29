#pragma once

#include "engine/Ui.h"

struct NationalItemMsg;

// A row of a rank list. The player's own stands out.
class RanklistItem : public ui::Panel {
public:
    RanklistItem(ui::Node* parent, std::string name, const NationalItemMsg& msg, int userNo, std::string value,
                 std::string detail = {});

private:
    ui::Text txNum{this, "txNum"};
    ui::Text txName{this, "txName"};
    ui::Text txProvince{this, "txProvince"};
    ui::Text txValue{this, "txValue"};
    ui::Text txDetail{this, "txDetail"};
};
