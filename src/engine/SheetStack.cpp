/*
 * Keeps the order in which sheets were opened, and works out from it what is drawn and what a tap
 * can reach. Raise and SetLifted only edit the two lists. Showing builds its answer anew at each
 * call, back to front, and IsReachable walks that answer from the front, so both follow one order.
 * An entry may have become null since it was added, so readers test for that.
 */
#include "engine/SheetStack.h"

#include <algorithm>

namespace engine {
namespace {

using Layer = ui::Sheet::Layer;

// The innermost sheet that the node is, or is drawn in; null for the scene itself.
const ui::Sheet* SheetOf(const ui::Node& node) {
    for (const ui::Node* above = &node; above; above = above->Parent()) {
        if (const auto* sheet = dynamic_cast<const ui::Sheet*>(above)) return sheet;
    }
    return nullptr;
}

}  // namespace

void SheetStack::Raise(ui::Sheet& sheet) {
    // Drops the sheet's own earlier entry along with dead and inactive ones: with A, B, C open,
    // raising A gives B, C, A.
    std::erase_if(opened_, [&](const auto& other) { return !other || other == &sheet || !other->IsActive(); });
    opened_.emplace_back(&sheet);
}

void SheetStack::SetLifted(ui::Node& node, bool lifted) {
    // Removing first keeps a node in the list at most once, however often it is lifted.
    std::erase_if(lifted_, [&](const auto& other) { return !other || other == &node; });
    if (lifted) lifted_.emplace_back(&node);
}

std::vector<ui::Node*> SheetStack::Lifted() const {
    std::vector<ui::Node*> visible;
    for (ui::Node* node : lifted_) {
        if (node && node->IsVisible()) visible.push_back(node);
    }
    return visible;
}

std::vector<ui::Sheet*> SheetStack::Showing() const {
    std::vector<ui::Sheet*> sheets;
    for (ui::Sheet* sheet : opened_) {
        if (sheet && sheet->IsVisible()) sheets.push_back(sheet);
    }

    const auto inLayer = [](Layer layer) {
        return [layer](const ui::Sheet* sheet) { return sheet->GetLayer() == layer; };
    };
    // Searched from the back, so this finds the dialog opened last.
    const auto topDialog = std::find_if(sheets.rbegin(), sheets.rend(), inLayer(Layer::Dialogs));
    if (topDialog != sheets.rend()) {
        const std::vector<ui::Node*> lifted = Lifted();
        if (std::none_of(lifted.begin(), lifted.end(),
                         [&](const auto* node) { return SheetOf(*node) == *topDialog; })) {
            // With nothing lifted, only guides opened before the dialog go, since base() points
            // just past it: mask, dialog, mask leaves dialog, mask. With nodes lifted elsewhere,
            // all guides go.
            const auto end = lifted.empty() ? topDialog.base() : sheets.end();
            sheets.erase(std::remove_if(sheets.begin(), end, inLayer(Layer::Guide)), end);
        }
    }

    // Layers rank in the order the enum declares them. The sort must be stable, to keep the
    // opening order within a layer.
    std::stable_sort(sheets.begin(), sheets.end(),
                     [](const auto* a, const auto* b) { return a->GetLayer() < b->GetLayer(); });
    return sheets;
}

bool SheetStack::IsReachable(const ui::Node& node) const {
    if (!node.IsVisible()) return false;
    const ui::Sheet* home = SheetOf(node);
    // A node inside a lifted one counts as lifted too.
    const bool lifted =
        std::any_of(lifted_.begin(), lifted_.end(), [&](const auto& other) { return other && other->Contains(node); });

    const std::vector<ui::Sheet*> sheets = Showing();
    for (auto sheet = sheets.rbegin(); sheet != sheets.rend(); ++sheet) {
        if (*sheet == home) return true;
        // Effects let any tap pass, a guide only one on a lifted node.
        const bool letsThrough = !(*sheet)->BlocksInput() || (lifted && (*sheet)->GetLayer() == Layer::Guide);
        if (!letsThrough) return false;
    }
    // No sheet stopped the tap, so a node of the scene is reached. One whose own sheet is not
    // showing, such as a guide that stepped aside, is not.
    return home == nullptr;
}

}  // namespace engine
