/*
 * Keeps one tab of a group open. A tab adds itself to its group's list when built. A tap goes
 * through ShowTargetTab, which asks both tabs for leave, to Show, which opens the target and
 * closes the others. curTab points to a tab in btns and is null just when that list is empty, so a
 * check for tabs also guards its use.
 */
#include "foundation/widgets/Tabs.h"

#include <algorithm>
#include <type_traits>

#include "engine/Log.h"
#include "foundation/sound/SoundCtrl.h"

namespace {

template <typename Type>
constexpr bool kPutsOutRedPoints = std::is_same_v<Type, TabType_Normal_RedPoint>;

}  // namespace

template <typename Type>
TabBase<Type>::TabBase(TabCtrl<Type>* group, const std::string& name, Type tabType, ui::Node* page)
    : Button(group, name),
      type(tabType),
      objRelationCont(page),
      objRedPoint(this, name + "RedPoint", ui::hidden),
      m_ctrl(group) {
    SetScale(normalScale);
    group->btns.push_back(this);
    // Joining resets the current tab to the first, so the tabs should join before one is shown.
    group->curTab = group->btns.front();
    SetHandler([this] {
        SoundCtrl::Play(SoundType::SwitchTab);
        m_ctrl->ShowTargetTab(type);
    });
}

template <typename Type>
void TabBase<Type>::ShowContent() {
    if (objRelationCont) objRelationCont->SetActive(true);
    // Must go out before CheckRedPointActive below, which would otherwise find this tab's point
    // still lit and leave the group's on.
    if (kPutsOutRedPoints<Type>) objRedPoint.SetActive(false);
    myEventDelegate();
    SetChecked(true);
    SetScale(highScale);
    if (kPutsOutRedPoints<Type>) m_ctrl->CheckRedPointActive();
}

template <typename Type>
void TabBase<Type>::HideContent() {
    if (objRelationCont) objRelationCont->SetActive(false);
    SetChecked(false);
    SetScale(normalScale);
}

template <typename Type>
void TabCtrl<Type>::ShowFirstTab() {
    if (HasTabs()) Show(*btns.front());
}

template <typename Type>
void TabCtrl<Type>::ShowTargetTab(Type type) {
    if (!HasTabs()) return;
    TabBase<Type>* const target = Find(type);
    // The current tab is asked first; when it refuses, the target's condition is not evaluated. A
    // type outside the group changes nothing.
    if (target && curTab->HideCondition(*target) && target->ShowCondition(*target)) Show(*target);
}

template <typename Type>
void TabCtrl<Type>::HideAll() {
    for (TabBase<Type>* tab : btns) tab->HideContent();
}

template <typename Type>
void TabCtrl<Type>::AllBtnRtfBecomeNormalScale() {
    for (TabBase<Type>* tab : btns) {
        tab->SetChecked(false);
        tab->SetScale(tab->normalScale);
    }
}

template <typename Type>
TabBase<Type>* TabCtrl<Type>::Find(Type type) const {
    const auto found = std::find_if(btns.begin(), btns.end(), [type](const auto* tab) { return tab->type == type; });
    return found == btns.end() ? nullptr : *found;
}

template <typename Type>
void TabCtrl<Type>::Remove(Type type) {
    TabBase<Type>* const tab = Find(type);
    if (!tab) return;
    tab->HideContent();
    std::erase(btns, tab);
    // The first tab becomes current, but its page is not opened here.
    if (curTab == tab) curTab = btns.empty() ? nullptr : btns.front();
}

template <typename Type>
void TabCtrl<Type>::SwitchTargetRedPoint(Type pType, bool tag_onOrOff) {
    if (TabBase<Type>* const tab = Find(pType)) {
        tab->objRedPoint.SetActive(tag_onOrOff);
    } else {
        Log::Debug("未放入指定页签或页签的红点为空");
    }
}

template <typename Type>
void TabCtrl<Type>::ClearAllRedPoint() {
    for (TabBase<Type>* tab : btns) tab->objRedPoint.SetActive(false);
    CheckRedPointActive();
}

template <typename Type>
void TabCtrl<Type>::CheckRedPointActive() {
    const auto isLit = [](const auto* tab) { return tab->objRedPoint.IsActive(); };
    // Puts the group's point out when no tab's is lit, and does not light it in the other case.
    if (objRedPoint && std::none_of(btns.begin(), btns.end(), isLit)) objRedPoint->SetActive(false);
}

template <typename Type>
bool TabCtrl<Type>::HasTabs() const {
    if (btns.empty()) Log::Debug(Name() + " 的页签控制器页签按钮List为空，请放入页签按钮");
    return !btns.empty();
}

template <typename Type>
void TabCtrl<Type>::Show(TabBase<Type>& target) {
    // curTab is still the previous tab while ShowContent runs, so an override that reads GetCurTab
    // there gets the old one.
    target.ShowContent();
    curTab = &target;
    for (TabBase<Type>* tab : btns) {
        if (tab != &target) tab->HideContent();
    }
}

template class TabBase<TabType_Normal>;
template class TabCtrl<TabType_Normal>;
template class TabBase<TabType_Normal_RedPoint>;
template class TabCtrl<TabType_Normal_RedPoint>;
template class TabBase<TabType_OutLine>;
template class TabCtrl<TabType_OutLine>;
