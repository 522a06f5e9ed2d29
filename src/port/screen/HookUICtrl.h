#pragma once

#include "engine/Ui.h"
#include "port/map/SeaMap.h"
#include "port/offers/Hook30ADAsk.h"
#include "port/offers/HookADSpeed.h"
#include "port/rewards/HookRewardCtrl.h"
#include "port/screen/Guid_Hook.h"
#include "port/screen/HookPortUpCtrl.h"
#include "port/screen/ShipUpgradeCard.h"

// The port's screen: the sea map between the purse and the upgrades. It follows HookCtrl for as long as it is shown.
class HookUICtrl : public ui::Dialog {
public:
    using Dialog::Dialog;
    static inline Handle<HookUICtrl> instance;

    void OnClickShow();
    // Leads a new player from the greeting on.
    void BeginGuid();
    // Whether the screen is shown with a boost running, which calls for the boost's tune in place of the menu's music.
    bool PlaysBoostMusic() const { return boostMusic; }

    HookADSpeed m_adSpeedCtrl{this, "m_adSpeedCtrl"};
    Guid_Hook guide{this, "guide"};

private:
    void OnUpdate() override { RefeshUI(); }
    void OnHidden() override;
    void RefeshUI();
    void RefeshAdTime();
    void SetBoostMusic(bool playing);
    static void Open(ui::Dialog& dialog);
    void OnClickReward();

    bool boostMusic = false;

    SeaMap map{this, "map"};
    ui::Text money_text{this, "money_text"};
    ui::Text lv_text{this, "lv_text"};
    ui::Gauge lv_slider{this, "lv_slider"};
    ShipUpgradeCard count{this, "count", ShipUpgrade::Count};
    ShipUpgradeCard load{this, "load", ShipUpgrade::Load};
    ShipUpgradeCard speed{this, "speed", ShipUpgrade::Speed};

    ui::Button adTime_btn{this, "adTime_btn", [this] { Open(m_adSpeedCtrl); }};
    ui::Gauge adTime_slider{this, "adTime_slider"};
    ui::Text adTime_Text{&adTime_slider, "adTime_Text"};
    ui::Button m_ad30{this, "m_ad30", [this] { Open(wheel); }};
    ui::Button btnSpecialUp{this, "btnSpecialUp", [this] { Open(portUp_ctrl); }};
    ui::Button btnReward{this, "btnReward", [this] { OnClickReward(); }};
    ui::Node reward_Ani{this, "reward_Ani"};
    CloseButton btnClose{this};

    Hook30ADAsk wheel{this, "wheel"};
    HookPortUpCtrl portUp_ctrl{this, "portUp_ctrl"};
    HookRewardCtrl m_rewardCtrl{this, "m_rewardCtrl"};
};
