#include "platform/window/Bridge.h"

#include <QQmlEngine>
#include <algorithm>

#include "engine/Runtime.h"
#include "platform/window/Art.h"
#include "platform/window/Markup.h"
#include "platform/window/Pacing.h"

namespace platform {
namespace {

// Moves one axis of a Flickable just far enough to show the span, or its start if it is too long.
void ScrollAxis(QQuickItem& flickable, const char* position, double viewport, double start, double end) {
    const double offset = flickable.property(position).toDouble();
    const double wanted = std::min(std::max(offset, end - viewport), start);
    if (wanted != offset) flickable.setProperty(position, std::max(wanted, 0.0));
}

}  // namespace

Bridge::Bridge(engine::Runtime& runtime, Language language) : runtime_(runtime), language_(std::move(language)) {}

Part* Bridge::PartOf(ui::Node& node) {
    Part*& part = partOfNode_[&node];
    if (!part || !part->IsAlive()) {  // a new node may have a freed one's address
        part = parts_.emplace_back(new Part(*this, node));
        QQmlEngine::setObjectOwnership(part, QQmlEngine::CppOwnership);
    }
    return part;
}

void Bridge::Sync() {
    // The views of the scene that was left are gone by now, and its pictures with them.
    if (std::exchange(sceneLeft_, false)) Art::ForgetUnshownPictures();
    pacing::StartFrame();
    SyncParts();
    pacing::SpendTheRest();
    Q_EMIT synced();
}

void Bridge::SyncParts() {
    const pacing::Spending spending;
    if (std::exchange(syncedRevision_, ui::Node::LatestRevision()) == ui::Node::LatestRevision()) return;

    // By index: a part that changes may make a view, which asks for more parts.
    for (std::size_t i = 0; i < parts_.size(); ++i) parts_[i]->Sync();
    SyncScene();
    SyncSheets();

    // The views of dead parts have been let go by now, so they are deleted before their parts.
    const auto buried = std::erase_if(parts_, [](Part* part) {
        if (!part->IsAlive()) part->deleteLater();
        return !part->IsAlive();
    });
    if (buried > 0) std::erase_if(partOfNode_, [](const auto& entry) { return !entry.second->IsAlive(); });
}

void Bridge::SyncScene() {
    QList<Part*> panels;
    const ui::Node* scene = runtime_.Scene();
    if (std::exchange(syncedScene_, scene) != scene) sceneLeft_ = true;
    if (scene) {
        for (ui::Node* node : scene->Children()) {
            if (node->IsScope() && !dynamic_cast<ui::Sheet*>(node)) panels.append(PartOf(*node));
        }
    }
    scene_.Assign(panels);
}

void Bridge::SyncSheets() {
    QList<Part*> showing;
    for (ui::Sheet* sheet : runtime_.Sheets().Showing()) showing.append(PartOf(*sheet));

    QList<Part*> known = sheets_.Parts();
    known.removeIf([](const Part* part) { return !part->IsAlive(); });
    for (Part* part : showing) {
        if (!known.contains(part)) known.append(part);
    }
    sheets_.Assign(known);
    for (Part* part : known) part->SetDepth(static_cast<int>(showing.indexOf(part)));
}

QString Bridge::text(const QString& key) const {
    return key.isEmpty() ? key : ToStyledText(language_.text(key.toStdString()));
}

QString Bridge::picture(const QString& key) const {
    return key.isEmpty() ? key : QString::fromStdString(language_.picture(key.toStdString()));
}

bool Bridge::mayMake(QObject* asker) {
    if (pacing::MayBegin()) return true;
    pacing::Later(asker, "load");
    return false;
}

void Bridge::comeInLater(QObject* sheet) {
    pacing::Later(sheet, "arrive");
}

bool Bridge::making() {
    return pacing::Making();
}

bool Bridge::allAtOnce() {
    return pacing::AllAtOnce();
}

QVariantList Bridge::liftedItems() {
    QVariantList items;
    for (ui::Node* node : runtime_.Sheets().Lifted()) {
        if (QQuickItem* item = PartOf(*node)->DrawnItem()) items.append(QVariant::fromValue(item));
    }
    return items;
}

void Bridge::relayout(QQuickItem* view) {
    if (!view) return;
    view->polish();
    for (QQuickItem* child : view->childItems()) relayout(child);
}

void Bridge::reveal(QQuickItem* item) {
    for (QQuickItem* content = item; content && content->parentItem(); content = content->parentItem()) {
        QQuickItem& flickable = *content->parentItem();
        if (!flickable.inherits("QQuickFlickable") || content == item) continue;
        const QRectF area = item->mapRectToItem(content, item->boundingRect()) & content->boundingRect();
        if (area.isEmpty()) continue;
        ScrollAxis(flickable, "contentX", flickable.width(), area.left(), area.right());
        ScrollAxis(flickable, "contentY", flickable.height(), area.top(), area.bottom());
    }
}

}  // namespace platform
