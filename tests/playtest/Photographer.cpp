#include "Photographer.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantAnimation>
#include <algorithm>
#include <set>
#include <utility>

#include "Catalogue.h"
#include "Pointer.h"
#include "Run.h"
#include "engine/Animator.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "platform/window/Bridge.h"
#include "platform/window/Pacing.h"
#include "support/Screen.h"

namespace {

// How long a panel may take to settle: a sheet whose views are slow to make comes in after a third of a second, and
// the longest reveal, a wheel that spins, ends within five.
constexpr double kSettlingSeconds = 6;
// By then most reveals and counting numbers have ended.
constexpr double kRestingSeconds = 1;
constexpr double kOpaque = 0.999;
// A panel that only passes is taken between these points of its animation.
constexpr double kHalfway = 0.5;
constexpr double kNearlyOver = 0.7;
// So long unchanged, it is not merely between two steps of something that the game plays.
constexpr double kStillSeconds = 0.15;
// How long the game may take to open a panel with an animation. One that plays on after that, like a row of boxes
// that open one after another, is the game's own business.
constexpr double kOpeningSeconds = 2;
// How long after the views were last seen showing a panel its changes are still taken to be theirs.
constexpr double kShowingSeconds = 0.25;

int CountVisible(const ui::Node& node) {
    if (!node.IsActive()) return 0;
    int count = 1;
    for (const ui::Node* child : node.Children()) {
        if (!dynamic_cast<const ui::Sheet*>(child)) count += CountVisible(*child);
    }
    return count;
}

// The game's own animation that plays in the panel, outside the panels within it, which are judged for themselves;
// null if none.
const ui::Animator* PlayingAnimator(const ui::Node& node) {
    if (const auto* animator = dynamic_cast<const ui::Animator*>(&node); animator && animator->IsPlaying())
        return animator;
    for (const ui::Node* child : node.Children()) {
        if (!child->IsActive() || child->IsScope()) continue;
        if (const ui::Animator* animator = PlayingAnimator(*child)) return animator;
    }
    return nullptr;
}

// The game's own animation that plays on one of the panels around this one, within its sheet; null if none.
const ui::Animator* PlayingAround(const ui::Panel& panel) {
    for (const ui::Node* around = panel.Parent(); around; around = around->Parent()) {
        if (dynamic_cast<const ui::Sheet*>(&panel)) break;
        if (!around->IsScope()) continue;
        if (const ui::Animator* animator = PlayingAnimator(*around)) return animator;
        if (dynamic_cast<const ui::Sheet*>(around)) break;
    }
    return nullptr;
}

// The latest change that the game made to the panel, with the panels within it.
std::uint64_t LatestChange(const ui::Node& node) {
    std::uint64_t latest = node.Revision();
    for (const ui::Node* child : node.Children()) {
        if (child->IsActive() && !dynamic_cast<const ui::Sheet*>(child))
            latest = std::max(latest, LatestChange(*child));
    }
    return latest;
}

bool HoldsControls(const ui::Node& node) {
    if (dynamic_cast<const ui::Control*>(&node)) return true;
    return std::ranges::any_of(node.Children(), [](const ui::Node* child) {
        return child->IsActive() && !dynamic_cast<const ui::Sheet*>(child) && HoldsControls(*child);
    });
}

// Whether the panel is a decoration or a cover over everything (a rain of coins, a video), which moves for as long as
// it shows.
bool Covers(const ui::Panel& panel) {
    return dynamic_cast<const ui::Effect*>(&panel) || dynamic_cast<const ui::Overlay*>(&panel);
}

std::string NameOf(const ui::Node& node) {
    return node.Parent() ? node.Parent()->NameOf(node) : "";
}

const ui::Sheet* HomeOf(const ui::Panel& panel) {
    const ui::Node* home = &panel;
    while (home && !dynamic_cast<const ui::Sheet*>(home)) home = home->Parent();
    return dynamic_cast<const ui::Sheet*>(home);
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
    const ui::Sheet* home = HomeOf(panel);
    const std::vector<ui::Sheet*> sheets = engine::Runtime::Current().Sheets().Showing();
    for (auto sheet = sheets.rbegin(); sheet != sheets.rend(); ++sheet) {
        if (*sheet == home) return true;
        if ((*sheet)->BlocksInput() && !(*sheet)->ViewName().empty()) return false;
    }
    return home == nullptr;
}

// Where an object of the views was written, for a message.
std::string Source(const QObject& object) {
    const QQmlContext* context = qmlContext(&object);
    const std::string file = context ? context->baseUrl().fileName().toStdString() : "";
    return file.empty() ? object.metaObject()->className() : file;
}

QQuickItem* ItemAround(QObject* object) {
    for (; object; object = object->parent()) {
        if (auto* item = qobject_cast<QQuickItem*>(object)) return item;
    }
    return nullptr;
}

bool IsAnimation(const QObject& object) {
    return object.inherits("QQuickAbstractAnimation") || object.inherits("QQuickTransition") ||
           object.inherits("QQuickFrameAnimation");
}

// One that runs for as long as its items are shown, or a timer that starts animations again and again. Their items
// are photographed as they happen to stand.
bool RunsWithoutEnd(const QObject& animation) {
    return animation.inherits("QQuickFrameAnimation") ||
           (animation.inherits("QQmlTimer") && animation.property("repeat").toBool()) ||
           (animation.inherits("QQuickAbstractAnimation") && animation.property("loops").toInt() < 0);
}

// What the panel's views hold that moves by itself or is under way.
struct Survey {
    std::set<const QQuickItem*> endless;  // driven by an animation without end, with their parts
    std::string busy;                     // what runs or waits, if anything

    // The item's animations and timers, and those in the objects that it holds.
    void Objects(QObject& object, bool finite) {
        for (QObject* child : object.children()) {
            if (qobject_cast<QQuickItem*>(child)) continue;  // met as an item
            if (!IsAnimation(*child) && !child->inherits("QQmlTimer")) {
                Objects(*child, finite);
            } else if (child->property("running").toBool()) {
                const bool endlessly = RunsWithoutEnd(*child);
                if (!finite && endlessly) Drives(*child);
                if (finite && !endlessly && busy.empty())
                    busy =
                        (child->inherits("QQmlTimer") ? "a timer of " : "an animation of ") + Source(*child) + " runs";
            }
        }
    }

    void Drives(QObject& animation) {
        bool targeted = false;
        QList<QObject*> animations = animation.findChildren<QObject*>();
        animations.prepend(&animation);
        for (QObject* each : animations) {
            if (auto* target = qobject_cast<QQuickItem*>(each->property("target").value<QObject*>())) {
                endless.insert(target);
                targeted = true;
            }
        }
        if (!targeted) endless.insert(ItemAround(&animation));
    }

    // First what moves without end, then what runs among the rest.
    void Items(QQuickItem& view) {
        Endless(view);
        Busy(view);
    }

    void Endless(QQuickItem& item) {
        if (!item.isVisible()) return;
        Objects(item, false);
        for (QQuickItem* child : item.childItems()) Endless(*child);
    }

    void Busy(QQuickItem& item) {
        if (!item.isVisible() || endless.contains(&item)) return;
        Objects(item, true);
        if (busy.empty() && item.inherits("QQuickImageBase") && item.property("status").toInt() == 2)
            busy = "a picture of " + Source(item) + " is loading";
        if (busy.empty() && item.inherits("QQuickLoader") && item.property("status").toInt() == 2)
            busy = "a view in " + Source(item) + " is being made";
        for (QQuickItem* child : item.childItems()) Busy(*child);
    }
};

std::uint64_t Mix(std::uint64_t hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1'099'511'628'211ULL;
    return hash;
}

// How each shown item stands, against the panel's own place: where, how large, how opaque, and what it says.
void Describe(const QQuickItem& item, const QQuickItem& slot, const Survey& survey, std::vector<std::uint64_t>& looks,
              std::vector<const QQuickItem*>& items) {
    if (!item.isVisible() || survey.endless.contains(&item)) return;
    const QRectF place = item.mapRectToItem(&slot, item.boundingRect());
    const double figures[] = {place.x(), place.y(), place.width(), place.height(), item.opacity()};
    std::uint64_t look = Mix(14'695'981'039'346'656'037ULL, figures, sizeof figures);
    if (item.inherits("QQuickText") || item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit")) {
        const QString text = item.property("text").toString();
        look = Mix(look, text.constData(), text.size() * sizeof(QChar));
    }
    looks.push_back(look);
    items.push_back(&item);
    for (const QQuickItem* child : item.childItems()) Describe(*child, slot, survey, looks, items);
}

// The view of a sheet that is leaving but still drawn over the entry, if any. The scene's pages have no entry.
QString LeavingOver(platform::Bridge& bridge, const QQuickItem* entry) {
    const auto* sheets = bridge.property("sheets").value<platform::PartList*>();
    for (const platform::Part* part : sheets->Parts()) {
        const QQuickItem* item = part->DrawnItem();
        if (!item || item == entry || part->property("depth").toInt() >= 0 || item->opacity() <= 0) continue;
        if (!entry || item->z() > entry->z()) return part->property("view").toString();
    }
    return {};
}

// The part of the item that is within the window and the clipping items around it.
QRectF InSight(const QQuickItem& item) {
    QRectF sight = item.mapRectToScene(item.boundingRect());
    for (const QQuickItem* around = item.parentItem(); around; around = around->parentItem()) {
        if (around->clip()) sight &= around->mapRectToScene(around->boundingRect());
    }
    const QQuickWindow* window = item.window();
    return window ? sight & QRectF(QPointF(), window->size()) : QRectF();
}

}  // namespace

Photographer::Photographer(Pointer& pointer, Album& album, std::filesystem::path folder, const Progress& progress)
    : pointer_(pointer),
      album_(album),
      folder_(std::move(folder)),
      progress_(progress),
      metronome_(std::make_unique<QVariantAnimation>()) {
    metronome_->setStartValue(0.0);
    metronome_->setEndValue(1.0);
    metronome_->setDuration(1000);
    metronome_->setLoopCount(-1);
    metronome_->start();
}

Photographer::~Photographer() = default;

std::vector<Photographer::Seen> Photographer::Look() {
    const std::vector<std::string>& catalogue = PanelCatalogue();
    const double now = Time::RealTime();
    std::map<std::string, Standing> uncovered;
    std::vector<Seen> seen;
    for (const ui::Node* node : screen::VisibleNodes()) {
        const auto* panel = dynamic_cast<const ui::Panel*>(node);
        if (!panel || !IsUncovered(*panel)) continue;
        std::string view = panel->ViewName();
        if (uncovered.contains(view)) {
            if (auto same = std::ranges::find(seen, view, &Seen::view); same != seen.end())
                same->panels.push_back(panel);
            continue;
        }
        const auto entry = std::ranges::find(catalogue, view);
        if (entry == catalogue.end()) continue;  // it only holds other panels, and has no view

        const auto known = uncovered_.find(view);
        Standing& standing = uncovered[view] =
            known != uncovered_.end() ? std::move(known->second) : Standing{.uncoveredAt = now, .presentingSince = now};
        const int partsShown = CountVisible(*panel);
        if (std::exchange(standing.partsShown, partsShown) != partsShown) standing.changedAt = now;
        seen.push_back({{panel}, static_cast<std::size_t>(entry - catalogue.begin()), std::move(view)});
    }
    uncovered_ = std::move(uncovered);
    return seen;
}

std::string Photographer::Showing(const ui::Panel& panel, Sight& sight) {
    platform::Bridge& bridge = pointer_.GetBridge();
    QQuickItem* slot = bridge.PartOf(const_cast<ui::Panel&>(panel))->DrawnItem();
    auto* view = slot ? slot->property("item").value<QQuickItem*>() : nullptr;
    if (!slot || InSight(*slot).isEmpty() || (view && view->opacity() <= 0)) return {};
    sight.seen = true;

    Survey survey;
    if (view) survey.Items(*view);
    Describe(*slot, *slot, survey, sight.looks, sight.items);
    const QRectF place = slot->mapRectToScene(slot->boundingRect());
    const double figures[] = {place.x(), place.y(), place.width(), place.height()};
    sight.looks.push_back(Mix(0, figures, sizeof figures));
    sight.items.push_back(slot);
    sight.revision = std::max(sight.revision, LatestChange(panel));
    if (sight.busy.empty()) sight.busy = survey.busy;
    if (!sight.animator) sight.animator = PlayingAnimator(panel);
    if (!sight.around) sight.around = PlayingAround(panel);

    const ui::Sheet* home = HomeOf(panel);
    const QQuickItem* entry = home ? bridge.PartOf(const_cast<ui::Sheet&>(*home))->DrawnItem() : nullptr;
    double opacity = 1;
    for (const QQuickItem* item = slot; item; item = item->parentItem()) opacity *= item->opacity();
    const QString leaving = LeavingOver(bridge, entry);
    if (!view) return "its view is not made";
    if (entry && entry->property("arrived").isValid() && !entry->property("arrived").toBool())
        return "its sheet has not come in";
    if (opacity < kOpaque) return "it is faded to " + std::to_string(opacity);
    if (!leaving.isEmpty()) return leaving.toStdString() + ", which is leaving, covers it";
    return {};
}

Photographer::Verdict Photographer::Judge(const std::vector<const ui::Panel*>& panels, Standing& standing) {
    // Every row of a list that has this view is judged, as the picture shows them all.
    Sight sight;
    std::string showing;
    for (const ui::Panel* panel : panels) {
        const std::string why = Showing(*panel, sight);
        if (showing.empty()) showing = why;
    }
    if (!sight.seen) {
        standing.looks.clear();
        return {.inSight = false};
    }
    const std::vector<std::uint64_t> before = std::exchange(standing.looks, std::move(sight.looks));
    const double now = Time::RealTime();
    // A panel that holds nothing to use, and that plays its animation from the moment it is seen until it ends, such as
    // a sum that rises and fades, only passes. So does a cover. There is no still moment to wait for.
    const ui::Animator* animator = sight.animator;
    standing.passing = (before.empty() || standing.passing) && animator && !HoldsControls(*panels.front());
    const bool passes = standing.passing || Covers(*panels.front());
    if (standing.looks != before) standing.stillSince = now;
    // What the game changes, it changes on purpose: a script that taps while it does so is not kept waiting.
    const bool played = std::exchange(standing.revision, sight.revision) != standing.revision;

    // First what the views still do to show it, which a script waits for.
    if (!showing.empty()) return {.why = showing};
    if (platform::pacing::Waiting()) return {.why = "views wait to be made"};
    if (before.empty()) return {.why = "it has only just come into sight"};

    // Then what the game does on it.
    if (passes) {
        const double progress = animator ? animator->GetLook().value : kHalfway;
        if (progress < kHalfway)
            return {.presenting = false, .why = "it has played less than half of " + NameOf(*animator)};
        if (progress > kNearlyOver) return {.presenting = false, .why = "it has nearly played " + NameOf(*animator)};
        return {};
    }
    // One that the game plays as the panel opens, such as a badge that swells into place, is as much a part of showing
    // it; later ones are the game's own business. So is one that plays on a panel around it, which may draw over it, as
    // a sheet that rolls away uncovers a page.
    if (!animator) animator = sight.around;
    const bool opening =
        std::exchange(standing.opening, animator && !standing.settled && now - standing.uncoveredAt < kOpeningSeconds);
    if (animator)
        return {.presenting = standing.opening, .why = "the game's animation " + NameOf(*animator) + " plays"};
    if (!sight.busy.empty()) return {.presenting = !played, .why = sight.busy};
    // The last steps of showing it, unless the game has changed it since other than by ending its opening.
    const bool last = (!played || opening) && now - standing.presentedAt < kShowingSeconds;
    if (standing.looks != before) {
        const auto index =
            static_cast<std::size_t>(std::ranges::mismatch(standing.looks, before).in1 - standing.looks.begin());
        const std::string part = index < sight.items.size() ? Source(*sight.items[index]) + " (" +
                                                                  sight.items[index]->metaObject()->className() + ")"
                                                            : "its place";
        return {.presenting = last, .why = part + " changes"};
    }
    if (now - standing.stillSince < kStillSeconds) return {.presenting = last, .why = "it has just stopped changing"};
    return {};
}

void Photographer::Note(Album::Note& note, const std::string& why) const {
    note.fill(0);
    (why + ", at " + progress_.doing.data()).copy(note.data(), note.size() - 1);
}

bool Photographer::Follow() {
    const double now = Time::RealTime();
    const std::vector<Seen> seen = Look();
    return std::ranges::any_of(seen, [&](const Seen& each) { return uncovered_.at(each.view).uncoveredAt == now; });
}

bool Photographer::Waits() const {
    return std::ranges::any_of(
        uncovered_, [](const auto& entry) { return entry.second.presentingSince >= 0 && !entry.second.givenUp; });
}

void Photographer::Watch() {
    const double now = Time::RealTime();
    // Drawn again in the same frame, after a tap: what has changed is the game's, and is judged in the next frame.
    if (std::exchange(watchedAt_, now) == now) {
        Look();
        return;
    }
    std::vector<std::filesystem::path> files;
    for (const Seen& seen : Look()) {
        Standing& standing = uncovered_.at(seen.view);
        const Verdict verdict = Judge(seen.panels, standing);
        if (verdict.presenting && !verdict.why.empty()) standing.presentedAt = now;
        if (!verdict.why.empty()) {
            Note(album_.lastUnsettled.at(seen.entry), verdict.why);
            if (!verdict.presenting) standing.presentingSince = -1;
            if (!verdict.presenting || standing.givenUp) continue;
            if (standing.presentingSince < 0) standing.presentingSince = now;
            if (now - standing.presentingSince < kSettlingSeconds) continue;
            standing.givenUp = true;
            if (album_.unsettled.at(seen.entry)[0] == 0) Note(album_.unsettled.at(seen.entry), verdict.why);
            continue;
        }
        standing.presentingSince = -1;
        standing.givenUp = false;
        if (!verdict.inSight) continue;
        standing.settled = true;

        int& best = album_.merits.at(seen.entry);
        const int merit = Merit(*seen.panels.front(), standing.partsShown, now - standing.changedAt);
        if (merit <= best) continue;
        best = merit;
        files.push_back(folder_ / (seen.view + ".png"));
    }

    for (const std::filesystem::path& file : files) {
        if (file == files.front()) {
            pointer_.Save(file);
        } else {
            std::filesystem::copy_file(files.front(), file, std::filesystem::copy_options::overwrite_existing);
        }
    }
}
