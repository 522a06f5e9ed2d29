#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Widgets.h"
#include "foundation/widgets/TabTypes.h"

template <typename Type>
class TabCtrl;

// One tab: a button that is checked while its page shows. It joins its group on construction, so a group's tabs are
// in the order of their declaration:
//
//     TabCtrl_Normal tabs{this, "tabs"};
//     TabBase_Normal tabTalent{&tabs, "tabTalent", TabType_Normal::Talent, &storeTalent};
//
// A tap plays the tab cue and asks the group to show this tab; SetHandler replaces that.
template <typename Type>
class TabBase : public ui::Button {
public:
    TabBase(TabCtrl<Type>* group, const std::string& name, Type tabType, ui::Node* page = nullptr);

    virtual void ShowContent();
    virtual void HideContent();

    // Whether this tab may be opened, and whether it may be left for the target.
    virtual bool ShowCondition(const TabBase& /*targetTab*/) { return true; }
    virtual bool HideCondition(const TabBase& /*targetTab*/) { return true; }

    const Type type;
    ui::Node* objRelationCont;  // the page, if there is one
    ui::Node objRedPoint;       // a view knows it by the tab's name followed by "RedPoint"
    Event<> myEventDelegate;    // the page was shown

    // The chosen tab is drawn larger. A view reads the scale to draw it at as the button's value.
    float normalScaleMul = 1;
    float highScaleMul = 1.2F;

private:
    friend TabCtrl<Type>;

    void SetScale(float scale) { Set(&ui::Look::value, static_cast<double>(scale)); }

    TabCtrl<Type>* const m_ctrl;
    // Of the tab as it stands in its row, which is never stretched, so one factor serves both ways.
    const float normalScale = normalScaleMul;
    const float highScale = highScaleMul;
};

// A row of tabs of which one shows its page. Nothing is chosen until the owner calls ShowFirstTab or ShowTargetTab.
template <typename Type>
class TabCtrl : public ui::Node {
public:
    using ui::Node::Node;

    // Asks no condition.
    void ShowFirstTab();
    // Does nothing when the current tab may not be left or the target may not be opened.
    void ShowTargetTab(Type type);
    void HideAll();
    // Draws every tab unchosen and at its normal size, and leaves the pages as they are.
    void AllBtnRtfBecomeNormalScale();

    // Null when the group has no such tab.
    TabBase<Type>* Find(Type type) const;
    // The tab last shown, at first the first one.
    TabBase<Type>* GetCurTab() const { return curTab; }
    // Takes a tab out of the group and hides its page. Its button stays, for a handler of the caller's.
    void Remove(Type type);

    // Red points. In a red-point group, opening a tab puts its point out, and with the last one the group's own.
    void SwitchTargetRedPoint(Type pType, bool tag_onOrOff);
    void ClearAllRedPoint();
    void CheckRedPointActive();

    ui::Node* objRedPoint = nullptr;  // the group's point, wherever it is drawn; the features light it

private:
    friend TabBase<Type>;

    bool HasTabs() const;
    void Show(TabBase<Type>& target);

    std::vector<TabBase<Type>*> btns;
    TabBase<Type>* curTab = nullptr;
};

using TabBase_Normal = TabBase<TabType_Normal>;
using TabCtrl_Normal = TabCtrl<TabType_Normal>;
using TabBase_Normal_RedPoint = TabBase<TabType_Normal_RedPoint>;
using TabCtrl_Normal_RedPoint = TabCtrl<TabType_Normal_RedPoint>;
using TabBase_OutLine = TabBase<TabType_OutLine>;
using TabCtrl_OutLine = TabCtrl<TabType_OutLine>;
