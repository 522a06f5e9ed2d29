#pragma once

#include <vector>

#include "engine/Panel.h"

namespace engine {

// Knows which sheets lie over which, and so decides what can be tapped: for the window and for tests alike.
class SheetStack {
public:
    void Raise(ui::Sheet& sheet);
    void SetLifted(ui::Node& node, bool lifted);

    // The sheets to draw, bottom first.
    std::vector<ui::Sheet*> Showing() const;
    // The lifted nodes that are visible.
    std::vector<ui::Node*> Lifted() const;
    // Whether the node is visible and no sheet covers it.
    bool IsReachable(const ui::Node& node) const;

private:
    std::vector<Handle<ui::Sheet>> opened_;  // oldest first
    std::vector<Handle<ui::Node>> lifted_;
};

}  // namespace engine
