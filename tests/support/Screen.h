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

}  // namespace screen
