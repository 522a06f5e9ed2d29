#pragma once

#include "foundation/widgets/CloseButton.h"
#include "heirlooms/equip/HeirloomEquipCollection.h"

// Shows a raised heirloom, with its skill's values before and after.
class HeirloomUpStarHint : public ui::Dialog {
public:
    using Dialog::Dialog;
    void Init(const HeirloomEntity& raised);

private:
    HeirloomCard before{this, "before"};
    HeirloomCard after{this, "after"};
    ui::Button btnOK{this, "btnOK", [this] { SetActive(false); }};
};

// The page on which an heirloom gains a star, at the price of two others of its star.
class HeirloomUpStar : public ui::Panel {
public:
    HeirloomUpStar(ui::Node* parent, std::string name);

private:
    static constexpr float kEffectSeconds = 0.9f;

    void OnShown() override { ClearChoose(); }
    void ClearChoose();
    void ChooseItem_New(const HeirloomCtrl::Heirloom& heirloom);
    void UpdateUI();

    // The text key of what stands in the way of the upgrade; null when nothing does.
    const char* FindObstacle() const;
    void CheckUpStar();
    void StartPlayEffectAni();
    void ActUpStar();

    std::vector<HeirloomCtrl::Heirloom> picked{3};  // the target, then the materials

    ui::List<HeirloomEquipGroove_New> grooves{this, "grooves"};
    ui::Text txTip{this, "txTip"};
    ui::Button btnUpStar{this, "btnUpStar", [this] { CheckUpStar(); }};
    HeirloomEquipCollection collection{this, "collection", [this](const auto& heirloom) { ChooseItem_New(heirloom); }};

    ui::Dialog objCostEquipedItemAskTab{this, "equippedAsk", ui::View{"HeirloomEquippedAsk"}};
    ui::Button btnUseEquipped{&objCostEquipedItemAskTab, "btnOK", [this] { StartPlayEffectAni(); }};
    CloseButton btnKeepEquipped{&objCostEquipedItemAskTab};

    ui::Blocker objAniMask{this, "objAniMask"};
    ui::Animator ani_upStar{
        this, "ani_upStar", {{"upStar", kEffectSeconds, {{kEffectSeconds, [this] { ActUpStar(); }}}}}};
    HeirloomUpStarHint heirloomUpStarHint{this, "result"};
};
