#pragma once

#include "foundation/widgets/CloseButton.h"
#include "heirlooms/equip/HeirloomEquipCollection.h"

// An heirloom in full, to be put into a slot or taken out of it.
class HeirloomEquipItemMsg : public ui::Dialog {
public:
    using Dialog::Dialog;
    void Init(HeirloomCtrl::Heirloom heirloom);

    ui::Button btnEquip{this, "btnEquip", [this] { Click_Equip(); }};

private:
    void Click_Equip();
    void Click_Discharge();

    HeirloomCtrl::Heirloom heirloomEntity;
    HeirloomCard card{this, "card"};
    ui::Button objBtnDischarge{this, "objBtnDischarge", [this] { Click_Discharge(); }};
    CloseButton btnClose{this};
};

// The page of the three slots, whose heirlooms act in the next life.
class HeirloomEquip : public ui::Panel {
public:
    HeirloomEquip(ui::Node* parent, std::string name);

    // Reports how many slots are open.
    static void ReportGrooves();

    ui::List<HeirloomEquipGroove_New> grooves{this, "grooves"};
    HeirloomEquipItemMsg heirloomEquipItemMsg{this, "detail"};
    HeirloomEquipCollection collection{this, "collection",
                                       [this](const auto& heirloom) { heirloomEquipItemMsg.Init(heirloom); }};

private:
    void OnShown() override { UpdateGrooveData(); }
    void UpdateGrooveData();
    void ShowUnlockTab_Equip(int slot);
    void Unlock();

    int unlocking = 0;  // the slot that the question is about
    ui::Dialog heirloomUnlockGroove_Equip{this, "unlock", ui::View{"HeirloomUnlockGroove_Equip"}};
    ui::Text txCost{&heirloomUnlockGroove_Equip, "txCost"};
    ui::Button btnUnlock{&heirloomUnlockGroove_Equip, "btnOK", [this] { Unlock(); }};
    CloseButton btnCancelUnlock{&heirloomUnlockGroove_Equip};

    static constexpr float kUnlockSeconds = 0.5f;
    ui::Blocker objGrooveMask{this, "objGrooveMask"};
    ui::Animator ani{
        this,
        "ani",
        {{"HeirloomGroove_Unlock", kUnlockSeconds, {{kUnlockSeconds, [this] { objGrooveMask.SetActive(false); }}}}}};
};
