#pragma once

#include "engine/Ui.h"
#include "foundation/widgets/CloseButton.h"

struct HookReward;

// One level reward in the list.
class HookRewardItem : public ui::Panel {
public:
    HookRewardItem(ui::Node* parent, std::string name, const HookReward& reward);
    void ShowHigh(bool isNext);

    const HookReward& m_data;

private:
    void OnClickGetReward();

    ui::Image icon{this, "icon"};
    ui::Text txName{this, "txName"};
    ui::Text txLevel{this, "txLevel"};
    ui::Text txDesc{this, "txDesc"};
    ui::Node hasGet{this, "hasGet"};
    ui::Node notReach{this, "notReach"};
    ui::Node highlight{this, "highlight"};
    ui::Button getReward_btn{this, "getReward_btn", [this] { OnClickGetReward(); }};
};

// The list of level rewards. It is filled anew whenever it opens, at the first reward that is still to be had.
class HookRewardCtrl : public ui::Dialog {
public:
    using Dialog::Dialog;
    void ShowInit();

private:
    void OnUpdate() override { RefeshItemsHigh(); }
    void RefeshItemsHigh();

    ui::Text txLevel{this, "txLevel"};
    ui::List<HookRewardItem> m_rewardList{this, "m_rewardList"};
    CloseButton btnClose{this};
};
