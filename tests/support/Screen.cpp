/*
 * Finds nodes of the running interface by path and picks buttons that lead out of popups. Every
 * search walks the active part of the tree afresh, so its result describes only the current
 * moment. Controls are the visible nodes that can be used, and a lookup filters either list by
 * path, then narrows it until one is left.
 */
#include "support/Screen.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Runtime.h"
#include "engine/Utf8.h"

namespace screen {
namespace {

void CollectVisible(ui::Node& node, std::vector<ui::Node*>& nodes) {
    if (!node.IsActive()) return;
    nodes.push_back(&node);
    for (ui::Node* child : node.Children()) CollectVisible(*child, nodes);
}

template <typename Kind>
Kind* OnlyMatch(std::vector<Kind*> nodes, std::string_view path) {
    std::erase_if(nodes, [&](const ui::Node* node) { return !Matches(*node, path); });
    // Of several, one that the path names without a gap wins, and then one that nothing covers.
    const auto prefer = [&](auto better) {
        // Applies only when some candidate qualifies, so a preference can narrow the list but
        // never empty it.
        if (nodes.size() > 1 && std::any_of(nodes.begin(), nodes.end(), better))
            std::erase_if(nodes, std::not_fn(better));
    };
    // The added slashes make whole names count: "shop/btnBuy" fits the end of "game/shop/btnBuy"
    // but not of "game/myshop/btnBuy".
    prefer([&](const ui::Node* node) { return ("/" + node->Path()).ends_with("/" + std::string(path)); });
    prefer([](const ui::Node* node) { return engine::Runtime::Current().Sheets().IsReachable(*node); });
    if (nodes.size() > 1) {
        throw std::runtime_error(std::string(path) + " could be " + nodes[0]->Path() + " or " + nodes[1]->Path());
    }
    return nodes.empty() ? nullptr : nodes.front();
}

}  // namespace

std::vector<ui::Node*> VisibleNodes() {
    std::vector<ui::Node*> nodes;
    CollectVisible(engine::Runtime::Current().Root(), nodes);
    return nodes;
}

std::vector<ui::Control*> UsableControls() {
    std::vector<ui::Control*> controls;
    for (ui::Node* node : VisibleNodes()) {
        auto* control = dynamic_cast<ui::Control*>(node);
        if (control && control->CanUse()) controls.push_back(control);
    }
    return controls;
}

bool Matches(const ui::Node& node, std::string_view path) {
    const std::string_view last = path.substr(path.rfind('/') + 1);
    // The last name must be the node's own, or "writeName" would also match everything beneath
    // that panel. The root has no parent and so never matches.
    if (!node.Parent() || node.Parent()->NameOf(node) != last) return false;
    const std::vector<std::string> steps = utf8::Split(node.Path(), "/");
    auto next = steps.begin();
    for (const std::string& wanted : utf8::Split(path, "/")) {
        // Taking the earliest fit leaves the most steps for the rest. For "goodsShop/2/btnBuy" in
        // "game/goodsShop/items/2/btnBuy" it stops at steps 1, 3 and 4, counted from 0.
        next = std::find(next, steps.end(), wanted);
        if (next == steps.end()) return false;
        ++next;
    }
    return true;
}

ui::Control* FindControl(std::string_view path) {
    return OnlyMatch(UsableControls(), path);
}
ui::Node* FindVisible(std::string_view path) {
    return OnlyMatch(VisibleNodes(), path);
}

std::string TextOf(const ui::Node& node) {
    if (!node.IsActive()) return {};
    std::string text;
    if (const auto* widget = dynamic_cast<const ui::Widget*>(&node)) {
        text = widget->GetLook().text.empty() ? widget->GetLook().placeholder : widget->GetLook().text;
    }
    for (const ui::Node* child : node.Children()) {
        const std::string below = TextOf(*child);
        if (!below.empty()) text += (text.empty() ? "" : "\n") + below;
    }
    return text;
}

std::string DescribeControls() {
    std::string lines;
    for (const ui::Control* control : UsableControls()) lines += "  " + control->Path() + "\n";
    return lines;
}

ui::Button* WayOut::Next() {
    std::vector<ui::Sheet*> sheets = engine::Runtime::Current().Sheets().Showing();
    std::erase_if(sheets, [](const ui::Sheet* sheet) { return !sheet->BlocksInput(); });
    const ui::Node* top = sheets.empty() ? nullptr : sheets.back();
    // Another sheet on top, or none, starts the count again.
    if (std::exchange(sheet_, top) != top) attempts_ = 0;

    std::vector<ui::Button*> buttons;
    for (ui::Control* control : UsableControls()) {
        if (auto* button = dynamic_cast<ui::Button*>(control)) buttons.push_back(button);
    }
    if (!top || buttons.empty()) return nullptr;

    constexpr std::string_view kLikeliestFirst[] = {"btnClose", "btnCancel", "btnOK"};
    // Sorts by place in the list; other names all rank last and keep their tree order, as the sort
    // is stable.
    std::ranges::stable_sort(
        buttons, {}, [&](const ui::Button* button) { return std::ranges::find(kLikeliestFirst, button->Name()); });
    constexpr std::size_t kPatience = 4;  // a queue may show the same popup several times running
    const std::size_t attempt = attempts_++;
    // With three buttons, attempts 0 to 3 all give button 0, then 4, 5 and 6 give buttons 1, 2 and
    // 0.
    return buttons[attempt < kPatience ? 0 : attempt % buttons.size()];
}

}  // namespace screen
