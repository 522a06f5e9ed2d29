#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine {
class Runtime;
}

namespace ui {

// Passed after a node's name when it starts hidden: `ui::Node redPoint{this, "redPoint", ui::hidden};`
struct Hidden {};
inline constexpr Hidden hidden;

// An object of the scene tree. On its own it is a group, or a flag that a view shows: it is active or not.
// A node is either a member of its parent's class or spawned, and then owned by its parent.
class Node : public Tracked {
public:
    Node(Node* parent, std::string name);
    Node(Node* parent, std::string name, Hidden);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree.
    const std::string& Name() const { return name_; }
    Node* Parent() const { return parent_; }
    const std::vector<Node*>& Children() const { return children_; }
    bool Contains(const Node& node) const;
    // The names of the panels and lists around this node, and its own: "game/goodsShop/items/2/btnBuy".
    std::string Path() const;
    // Whether the names below this node form a set of their own, as a panel's and a list's do.
    virtual bool IsScope() const { return false; }
    // What a child goes by in a path.
    virtual std::string NameOf(const Node& child) const { return child.name_; }

    // Makes and owns a child: T(this, name, args...).
    template <typename T, typename... Args>
    T& Spawn(std::string name, Args&&... args) {
        auto child = std::make_unique<T>(this, std::move(name), std::forward<Args>(args)...);
        T& spawned = *child;
        Adopt(std::move(child));
        return spawned;
    }
    // Of a spawned node: it is hidden and out of the tree at once, handles to it read null, and it is freed at the
    // end of the frame.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }

    // Showing. A node is visible when it and all above it are active.
    void SetActive(bool active);
    bool IsActive() const { return active_; }
    bool IsVisible() const;

    // A lifted node, with all below it, stays lit and usable under a Mask.
    void SetLifted(bool lifted);
    bool IsLifted() const { return lifted_; }

    // Routines run at once up to their first wait, go on while the node is hidden, and end when it is destroyed.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle After(float seconds, std::function<void()> action);
    void StopAllRoutines();

    // Rises whenever something that a view shows of this node changes.
    std::uint64_t Revision() const { return revision_; }
    // The highest revision of any node.
    static std::uint64_t LatestRevision();

protected:
    // Once, shown or not, when the whole scene (or the spawned node) stands; children before their parent.
    virtual void OnCreated() {}
    // Once, before the first frame in which the node is visible.
    virtual void OnStarted() {}
    // Whenever the node becomes visible or stops being so.
    virtual void OnShown() {}
    virtual void OnHidden() {}
    // Every frame while visible.
    virtual void OnUpdate() {}
    virtual void OnDestroyed() {}
    // The window was minimised or restored; the program is about to end.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Whenever SetActive(true) is called, even on an active node.
    virtual void OnActivated() {}

    void MarkChanged();
    void MoveChild(Node& child, std::size_t index);

private:
    friend class engine::Runtime;

    void Adopt(std::unique_ptr<Node> child);
    void Create();
    void RunCreatedHooks();
    void AnnounceVisibility();
    void Retire();
    void Update();

    Node* parent_;
    std::string name_;
    std::vector<Node*> children_;
    std::vector<std::unique_ptr<Node>> spawned_;
    std::uint64_t revision_ = 0;
    bool active_ = true;
    bool lifted_ = false;
    bool created_ = false;
    bool started_ = false;
    bool shown_ = false;  // the visibility that the hooks last heard of
    bool destroyed_ = false;
};

}  // namespace ui
