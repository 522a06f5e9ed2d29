#include "Photographer.h"

#include <algorithm>
#include <utility>

#include "Catalogue.h"
#include "Pointer.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "support/Screen.h"

namespace {

constexpr double kOpeningSeconds = 0.19;
// By then most reveals and counting numbers have ended.
constexpr double kRestingSeconds = 1;

int CountVisible(const ui::Node& node) {
    if (!node.IsActive()) return 0;
    int count = 1;
    for (const ui::Node* child : node.Children()) {
        if (!dynamic_cast<const ui::Sheet*>(child)) count += CountVisible(*child);
    }
    return count;
}

// Whether a rain of coins, a passing notice or a guide's dimmer lies over the panel.
bool IsVeiled(const ui::Panel& panel) {
    const std::vector<ui::Sheet*> sheets = engine::Runtime::Current().Sheets().Showing();
    return !sheets.empty() && !sheets.back()->ViewName().empty() && !sheets.back()->Contains(panel);
}

// Being in the clear counts most, then being full, then being at rest.
int Merit(const ui::Panel& panel, int partsShown, double secondsUnchanged) {
    constexpr int kInTheClear = 1'000'000;
    return (IsVeiled(panel) ? 0 : kInTheClear) + 2 * partsShown + (secondsUnchanged >= kRestingSeconds ? 1 : 0);
}

// Whether no dialog or cover hides the panel. One that only refuses taps hides nothing.
bool IsUncovered(const ui::Panel& panel) {
    const ui::Node* home = &panel;
    while (home && !dynamic_cast<const ui::Sheet*>(home)) home = home->Parent();
    const std::vector<ui::Sheet*> sheets = engine::Runtime::Current().Sheets().Showing();
    for (auto sheet = sheets.rbegin(); sheet != sheets.rend(); ++sheet) {
        if (*sheet == home) return true;
        if ((*sheet)->BlocksInput() && !(*sheet)->ViewName().empty()) return false;
    }
    return home == nullptr;
}

}  // namespace

Photographer::Photographer(Pointer& pointer, Album& album, std::filesystem::path folder)
    : pointer_(pointer), album_(album), folder_(std::move(folder)) {}

std::vector<Photographer::Seen> Photographer::Look() {
    const std::vector<std::string>& catalogue = PanelCatalogue();
    const double now = Time::RealTime();
    std::map<std::string, Standing> uncovered;
    std::vector<Seen> seen;
    for (const ui::Node* node : screen::VisibleNodes()) {
        const auto* panel = dynamic_cast<const ui::Panel*>(node);
        if (!panel || !IsUncovered(*panel)) continue;
        const std::string view = panel->ViewName();
        if (uncovered.contains(view)) continue;
        const auto entry = std::ranges::find(catalogue, view);
        if (entry == catalogue.end()) continue;  // it only holds other panels, and has no view

        Standing& standing = uncovered[view] = uncovered_.try_emplace(view, Standing{now}).first->second;
        const int partsShown = CountVisible(*panel);
        if (std::exchange(standing.partsShown, partsShown) != partsShown) standing.changedAt = now;
        seen.push_back({panel, static_cast<std::size_t>(entry - catalogue.begin()), standing});
    }
    uncovered_ = std::move(uncovered);
    return seen;
}

bool Photographer::Follow() {
    const double now = Time::RealTime();
    return std::ranges::any_of(Look(), [now](const Seen& seen) { return seen.standing.uncoveredAt == now; });
}

void Photographer::Watch() {
    const double now = Time::RealTime();
    std::vector<std::filesystem::path> files;
    for (const Seen& seen : Look()) {
        if (now - seen.standing.uncoveredAt < kOpeningSeconds) continue;
        int& best = album_.merits.at(seen.entry);
        const int merit = Merit(*seen.panel, seen.standing.partsShown, now - seen.standing.changedAt);
        if (merit <= best) continue;
        best = merit;
        files.push_back(folder_ / (seen.panel->ViewName() + ".png"));
    }

    for (const std::filesystem::path& file : files) {
        if (file == files.front()) {
            pointer_.Save(file);
        } else {
            std::filesystem::copy_file(files.front(), file, std::filesystem::copy_options::overwrite_existing);
        }
    }
}
