#pragma once

#include "economy/salt/BBC_SalinaCtrl.h"
#include "foundation/widgets/CloseButton.h"

// Explains the salt trade.
class BBC_Explain : public ui::Dialog {
public:
    using Dialog::Dialog;

private:
    CloseButton btnClose{this};
};

// The investment page, through which the life and its turns reach the salt market.
class BBCController : public ui::Panel {
public:
    using Panel::Panel;

    void Init() { m_SalinaCtrl.Init(); }
    void UpdateBBCIncome() { m_SalinaCtrl.Income(); }
    void UpdateNextYear() { m_SalinaCtrl.NextYear(); }
    double GetTotalMoney() const { return m_SalinaCtrl.GetTotalMoney(); }

    BBC_SalinaCtrl m_SalinaCtrl{this, "m_SalinaCtrl"};

private:
    BBC_Explain introduce_Obj{this, "introduce_Obj"};
    ui::Button introduce_btn{this, "introduce_btn", [this] { introduce_Obj.SetActive(true); }};
};
