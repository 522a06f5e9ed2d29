#pragma once

#include <QObject>
#include <functional>
#include <unordered_map>

#include "platform/window/Part.h"

namespace engine {
class Runtime;
}

namespace platform {

// How views turn keys into texts and into pictures' resource paths.
struct Language {
    std::function<std::string(const std::string&)> text;
    std::function<std::string(const std::string&)> picture;
};

// Shows the scene tree to QML, where it is the singleton `Stage`.
class Bridge : public QObject {
    Q_OBJECT

    // The scene's controller, and every sheet of it that has been shown.
    Q_PROPERTY(platform::PartList* scene READ Scene CONSTANT)
    Q_PROPERTY(platform::PartList* sheets READ Sheets CONSTANT)

public:
    Bridge(engine::Runtime& runtime, Language language);

    // Brings every part up to date. Call it between frames.
    void Sync();
    Part* PartOf(ui::Node& node);

    // The styled text and the resource path of a key; nothing for an empty key.
    Q_INVOKABLE QString text(const QString& key) const;
    Q_INVOKABLE QString picture(const QString& key) const;
    // Whether a view may be begun in this frame. If not, the asker's load() is called again in a later one. Unless all
    // is made at once, the asker makes it asynchronously, and the frames' allowance makes it a slice at a time.
    Q_INVOKABLE static bool mayMake(QObject* asker);
    // Calls the sheet's arrive() at the start of the next frame, which counts as waiting until then.
    Q_INVOKABLE static void comeInLater(QObject* sheet);
    // Whether views are still being made over frames.
    Q_INVOKABLE static bool making();
    // Whether views are made at once, for a picture of the window or for a tap, with no time to watch them come.
    Q_INVOKABLE static bool allAtOnce();
    // The items that draw the lifted nodes.
    Q_INVOKABLE QVariantList liftedItems();
    // Scrolls whatever lists hold the item until it is in sight.
    Q_INVOKABLE static void reveal(QQuickItem* item);
    // Lays out again every layout and positioner in a view that was made over frames. One that was laid out before
    // the view was whole skipped its children then, and is not asked again while its size stays the same.
    Q_INVOKABLE static void relayout(QQuickItem* view);

Q_SIGNALS:
    // The player used the item that draws this control, and the engine took or refused it.
    void inputArrived(ui::Control* control, bool accepted);
    // Every part is up to date, and the views made in this frame have asked for what they hold.
    void synced();

private:
    PartList* Scene() { return &scene_; }
    PartList* Sheets() { return &sheets_; }
    void SyncParts();
    void SyncScene();
    void SyncSheets();

    engine::Runtime& runtime_;
    Language language_;
    std::unordered_map<const ui::Node*, Part*> partOfNode_;
    std::vector<Part*> parts_;
    PartList scene_{this};
    PartList sheets_{this};
    std::uint64_t syncedRevision_ = 0;
    const ui::Node* syncedScene_ = nullptr;
    // A scene has been left since the last sync.
    bool sceneLeft_ = false;
};

}  // namespace platform
