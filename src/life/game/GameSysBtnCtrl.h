#pragma once

#include "engine/Panel.h"
#include "foundation/widgets/Tabs.h"

// Which of the two rows of tabs the bottom bar shows.
enum class SysBtnState { NormalGame, BBCGame };

// The salt fields' tab: open from 1e8 of total assets on.
class TabBase_Normal_Club : public TabBase_Normal {
public:
    using TabBase::TabBase;
    bool ShowCondition(const TabBase& targetTab) override;
};

// The bank's tab: open to whoever has been in the investment panel, or has the assets for a bank.
class TabBase_Normal_Bank : public TabBase_Normal {
public:
    using TabBase::TabBase;
    bool ShowCondition(const TabBase& targetTab) override;
};

// The army's tab: as the bank's, unless a scenario bans it.
class TabBase_Normal_Army : public TabBase_Normal {
public:
    using TabBase::TabBase;
    bool ShowCondition(const TabBase& targetTab) override;
};

// The tabs at the bottom of the game scene: five for the town, three for investment.
class GameSysBtnCtrl : public ui::Panel {
public:
    using Panel::Panel;

    // Shows that row on its first page, and hides the other with all its pages.
    void RefeshSysBtn(SysBtnState state);

    TabCtrl_Normal tabCtrl_Normal_01{this, "type_01"};
    TabCtrl_Normal tabCtrl_Normal_02{this, "type_02", ui::hidden};

private:
    void CtrlShow(bool ifShow, TabCtrl_Normal& group);

    TabBase_Normal tabCompany{&tabCtrl_Normal_01, "tabCompany", TabType_Normal::Company};
    TabBase_Normal tabMarket{&tabCtrl_Normal_01, "tabMarket", TabType_Normal::Martket};
    TabBase_Normal tabDating{&tabCtrl_Normal_01, "tabDating", TabType_Normal::Fere};
    TabBase_Normal tabEntertain{&tabCtrl_Normal_01, "tabEntertain", TabType_Normal::Entertain};
    TabBase_Normal tabFamily{&tabCtrl_Normal_01, "tabFamily", TabType_Normal::Family};

    TabBase_Normal_Club tabSalt{&tabCtrl_Normal_02, "tabSalt", TabType_Normal::Club};
    TabBase_Normal_Bank tabBank{&tabCtrl_Normal_02, "tabBank", TabType_Normal::Bank};
    TabBase_Normal_Army tabArmy{&tabCtrl_Normal_02, "tabArmy", TabType_Normal::Army};
};
