/*
 * Copies a node's state into an object that views bind to, and carries the player's input the
 * other way. Sync compares the node's revision with the last one seen, refreshes the copy and
 * signals the change. Input goes straight to the live control, and its result leaves by the
 * bridge's inputArrived signal. Parts for child nodes come from the bridge's PartOf, and PartList
 * presents them as model rows.
 */
#include "platform/window/Part.h"

#include <algorithm>
#include <utility>

#include "engine/Panel.h"
#include "platform/window/Bridge.h"
#include "platform/window/Markup.h"

namespace platform {
namespace {

// The climb stops below the nearest scope, so a node in an inactive panel can still count as shown
// here.
bool IsShownInItsPanel(const ui::Node& node) {
    const ui::Node* parent = node.Parent();
    return node.IsActive() && (!parent || parent->IsScope() || IsShownInItsPanel(*parent));
}

// A nested scope is listed but not entered. Where two nodes share a name, the one met later
// replaces the earlier.
void CollectParts(Bridge& bridge, const ui::Node& group, QVariantMap& parts) {
    for (ui::Node* child : group.Children()) {
        parts.insert(QString::fromStdString(child->Name()), QVariant::fromValue(bridge.PartOf(*child)));
        if (!child->IsScope()) CollectParts(bridge, *child, parts);
    }
}

}  // namespace

void PartList::Assign(const QList<Part*>& parts) {
    // Going backwards keeps the rows still to be checked at their numbers after a removal.
    for (int row = static_cast<int>(parts_.size()) - 1; row >= 0; --row) {
        if (parts.contains(parts_[row])) continue;
        beginRemoveRows({}, row, row);
        parts_.removeAt(row);
        endRemoveRows();
    }
    // Rows before `row` are already final, so a part found lies at or after it and moves only
    // upwards. From A, B, C to C, A: B is removed, then C moves from 1 to 0, and A is in place.
    for (int row = 0; row < parts.size(); ++row) {
        const int from = static_cast<int>(parts_.indexOf(parts[row], row));
        if (from < 0) {
            beginInsertRows({}, row, row);
            parts_.insert(row, parts[row]);
            endInsertRows();
        } else if (from != row) {
            beginMoveRows({}, from, from, {}, row);
            parts_.move(from, row);
            endMoveRows();
        }
    }
}

int PartList::rowCount(const QModelIndex& /*parent*/) const {
    return static_cast<int>(parts_.size());
}
QVariant PartList::data(const QModelIndex& index, int /*role*/) const {
    return QVariant::fromValue(parts_.value(index.row()));
}
QHash<int, QByteArray> PartList::roleNames() const {
    return {{Qt::UserRole, "row"}};
}

Part::Part(Bridge& bridge, ui::Node& node) : QObject(&bridge), bridge_(bridge), node_(&node) {
    Sync();
}

void Part::Sync() {
    if (!node_) return;
    // The starting revision of UINT64_MAX makes the first sync read the node.
    if (std::exchange(revision_, node_->Revision()) != node_->Revision()) {
        if (const auto* widget = dynamic_cast<const ui::Widget*>(node_.get())) {
            if (widget->GetLook().text != look_.text) styledText_ = ToStyledText(widget->GetLook().text);
            look_ = widget->GetLook();
        }
        // Sheets count here, though SyncRows leaves them out of the rows.
        count_ = static_cast<int>(node_->Children().size());
        if (rows_) SyncRows();
        Q_EMIT changed();
    }

    // Worked out at every sync, because they depend on the nodes above and not just on this node's
    // own revision.
    const bool shown = IsShownInItsPanel(*node_);
    const bool visible = shown && node_->IsVisible();
    if (shown == shown_ && visible == visible_) return;
    shown_ = shown;
    visible_ = visible;
    Q_EMIT shownChanged();
}

void Part::SetDepth(int depth) {
    if (std::exchange(depth_, depth) != depth) Q_EMIT depthChanged();
}

// The item attached last wins, if it is visible and has an area.
QQuickItem* Part::DrawnItem() const {
    const auto drawn = std::find_if(items_.rbegin(), items_.rend(), [](const auto& item) {
        return item && item->isVisible() && item->width() > 0 && item->height() > 0;
    });
    return drawn == items_.rend() ? nullptr : drawn->data();
}

void Part::attach(QQuickItem* item) {
    items_.removeAll(nullptr);
    if (!items_.contains(item)) items_.append(item);
}

// Asks the live control rather than the copy, which may be older.
bool Part::canUse() const {
    const auto* control = dynamic_cast<const ui::Control*>(node_.get());
    return control && control->CanUse();
}

// The control handles the input first, and the signal then carries the result. If the node is gone
// or of another type, nothing happens.
template <typename Control, typename Use>
void Part::Forward(Use use) {
    if (auto* control = dynamic_cast<Control*>(node_.get())) Q_EMIT bridge_.inputArrived(control, use(*control));
}

void Part::tap() {
    Forward<ui::Button>([](ui::Button& button) { return button.Tap(); });
}
void Part::slide(double value) {
    Forward<ui::Slider>([&](ui::Slider& slider) { return slider.Slide(value); });
}

void Part::type(const QString& text) {
    Forward<ui::InputField>([&](ui::InputField& field) { return field.Type(text.toStdString()); });
    revision_ = UINT64_MAX;  // the field must be told even if the text was refused or cut back to what it was
    Sync();
}

void Part::drag(double deltaX, double deltaY) {
    Forward<ui::DragArea>([&](ui::DragArea& area) { return area.Drag(deltaX, deltaY); });
}

// From 10 to 30, a value of 15 gives 0.25 and 40 gives 1. An empty or reversed range gives 0.
double Part::Fraction() const {
    return look_.to > look_.from ? std::clamp((look_.value - look_.from) / (look_.to - look_.from), 0.0, 1.0) : 0.0;
}

QString Part::View() const {
    const auto* panel = dynamic_cast<const ui::Panel*>(node_.get());
    return panel ? QString::fromStdString(panel->ViewName()) : QString();
}

QVariantMap Part::Parts() {
    QVariantMap parts;
    if (node_) CollectParts(bridge_, *node_, parts);
    return parts;
}

// Made at the first read, so Sync keeps rows only for parts whose rows were asked for.
PartList* Part::Rows() {
    if (!rows_) {
        rows_ = new PartList(this);
        if (node_) SyncRows();
    }
    return rows_;
}

void Part::SyncRows() {
    QList<Part*> rows;
    for (ui::Node* child : node_->Children()) {
        if (!dynamic_cast<ui::Sheet*>(child)) rows.append(bridge_.PartOf(*child));
    }
    rows_->Assign(rows);
}

}  // namespace platform
