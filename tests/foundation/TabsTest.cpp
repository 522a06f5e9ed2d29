/*
 * Builds a panel with two tabs, each tied to a page, and taps them to see which page, check mark
 * and red point show. GuardedTab turns the two conditions of a switch into flags that a test can
 * set.
 */
#include "foundation/widgets/Tabs.h"

#include "engine/Panel.h"
#include "support/EngineTest.h"

namespace {

using Type = TabType_Normal_RedPoint;

struct GuardedTab : TabBase_Normal_RedPoint {
    using TabBase::TabBase;
    bool ShowCondition(const TabBase&) override { return mayShow; }
    bool HideCondition(const TabBase&) override { return mayHide; }

    bool mayShow = true;
    bool mayHide = true;
};

struct TabbedPanel : ui::Panel {
    using Panel::Panel;

    // Members are constructed in the order declared, so the pages and the tab group must stay
    // above the tabs that receive their addresses.
    ui::Node ferePage{this, "ferePage"};
    ui::Node housePage{this, "housePage"};
    ui::Node groupPoint{this, "groupPoint"};
    TabCtrl_Normal_RedPoint tabs{this, "tabs"};
    GuardedTab tabFere{&tabs, "tabFere", Type::Fere, &ferePage};
    GuardedTab tabHouse{&tabs, "tabHouse", Type::House, &housePage};
};

class TabsTest : public EngineTest {
protected:
    TabbedPanel& panel = Spawn<TabbedPanel>("panel");
};

TEST_F(TabsTest, ATapSwitchesPagesOnlyWhenBothTabsAgree) {
    panel.tabFere.mayShow = false;  // which the first showing does not ask
    panel.tabs.ShowFirstTab();
    int openings = 0;
    panel.tabHouse.myEventDelegate.Subscribe(panel, [&] { ++openings; });

    // One side refuses at a time: first the open tab will not hide, then the tapped one will not
    // show. Either is enough to keep the old page.
    for (bool* refusal : {&panel.tabFere.mayHide, &panel.tabHouse.mayShow}) {
        *refusal = false;
        Tap("tabHouse");
        EXPECT_TRUE(IsVisible("ferePage"));
        EXPECT_FALSE(IsVisible("housePage"));
        *refusal = true;
    }

    // The second tap hits the tab that is already open and still raises the event. The refused
    // taps raised none, hence two.
    Tap("tabHouse");
    Tap("tabHouse");
    EXPECT_EQ(openings, 2);
    EXPECT_TRUE(IsVisible("housePage") && panel.tabHouse.IsChecked());
    EXPECT_FALSE(IsVisible("ferePage") || panel.tabFere.IsChecked());
}

TEST_F(TabsTest, TheGroupsRedPointGoesOutWithTheLastTabs) {
    panel.tabs.objRedPoint = &panel.groupPoint;
    panel.tabs.SwitchTargetRedPoint(Type::Fere, true);
    panel.tabs.SwitchTargetRedPoint(Type::House, true);
    // A tap puts out the tab's own point; the group's stays lit while House still has one.
    Tap("tabFere");
    EXPECT_FALSE(IsVisible("tabFereRedPoint"));
    EXPECT_TRUE(IsVisible("groupPoint"));
    Tap("tabHouse");
    EXPECT_FALSE(IsVisible("groupPoint"));
}

TEST_F(TabsTest, ARemovedTabIsNeverShownAgain) {
    panel.tabs.ShowFirstTab();
    panel.tabs.Remove(Type::Fere);
    panel.tabs.ShowFirstTab();
    Tap("tabFere");
    EXPECT_FALSE(IsVisible("ferePage"));
    EXPECT_TRUE(IsVisible("housePage"));
}

}  // namespace
