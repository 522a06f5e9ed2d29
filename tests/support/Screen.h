#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Widgets.h"

// What a player can see and use right now, found by path. A path may leave out panels on the way:
// "writeName/btnOK" finds "main/writeName/btnOK", and "goodsShop/2/btnBuy" finds "game/goodsShop/items/2/btnBuy".
namespace screen {

std::vector<ui::Node*> VisibleNodes();
std::vector<ui::Control*> UsableControls();

bool Matches(const ui::Node& node, std::string_view path);

// The one usable control, or the one visible node, of that path; null when there is none. Several throw.
ui::Control* FindControl(std::string_view path);
ui::Node* FindVisible(std::string_view path);

// The texts of the visible widgets at and below the node, a line each.
std::string TextOf(const ui::Node& node);

// The paths of the usable controls, a line each.
std::string DescribeControls();

// Finds the way out of popups, and through guides.
class WayOut {
public:
    // The button that most likely closes the top sheet; its other buttons in turn if the sheet stays. Null while no
    // sheet is in the way, or it has nothing to tap.
    ui::Button* Next();

private:
    const ui::Node* sheet_ = nullptr;
    std::size_t attempts_ = 0;
};

}  // namespace screen
