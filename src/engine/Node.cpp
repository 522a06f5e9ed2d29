/*
 * Keeps the tree of nodes and runs their life-cycle hooks. Creation calls OnCreated from the
 * leaves up, then AnnounceVisibility goes down from the top and tells nodes whose visibility
 * differs from what they last heard. Hooks may change the tree, so these walks use a copy of the
 * children, Update goes by index, and a destroyed node is handed to the runtime to be freed later.
 */
#include "engine/Node.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace ui {
namespace {

std::uint64_t latestRevision = 0;

// The action is a by-value parameter, so it lives in the coroutine's frame across the wait.
Routine Delayed(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

Node::Node(Node* parent, std::string name) : parent_(parent), name_(std::move(name)) {
    if (!parent_) return;
    parent_->children_.push_back(this);
    parent_->MarkChanged();
}

Node::Node(Node* parent, std::string name, Hidden) : Node(parent, std::move(name)) {
    active_ = false;
}

Node::~Node() {
    Expire();
    spawned_.clear();
    if (parent_) std::erase(parent_->children_, this);
}

bool Node::Contains(const Node& node) const {
    for (const Node* above = &node; above; above = above->parent_) {
        if (above == this) return true;
    }
    return false;
}

std::string Node::Path() const {
    const auto step = [](const Node& node) { return node.parent_ ? node.parent_->NameOf(node) : node.name_; };
    std::string path = step(*this);
    for (const Node* above = parent_; above; above = above->parent_) {
        // Only scopes add a step, so a plain group between a button and its panel does not appear.
        if (above->IsScope()) path.insert(0, step(*above) + "/");
    }
    return path;
}

void Node::Adopt(std::unique_ptr<Node> child) {
    Node& adopted = *spawned_.emplace_back(std::move(child));
    if (created_) adopted.Create();
}

void Node::Create() {
    RunCreatedHooks();
    AnnounceVisibility();
}

void Node::RunCreatedHooks() {
    if (created_ || destroyed_) return;
    // Set before the hooks run, so a child that one of them spawns here is created at once by
    // Adopt, as the copy below would miss it.
    created_ = true;
    for (Node* child : std::vector(children_)) child->RunCreatedHooks();
    Log::Guard(name_, [this] { OnCreated(); });
}

void Node::Destroy() {
    if (destroyed_) return;
    const auto isThis = [this](const auto& node) { return node.get() == this; };
    if (!parent_ || std::none_of(parent_->spawned_.begin(), parent_->spawned_.end(), isThis)) {
        throw std::logic_error("only a spawned node can be destroyed: " + Path());
    }
    destroyed_ = true;
    // IsVisible is already false through destroyed_, so OnHidden comes before OnDestroyed, while
    // the parent link and the handles still hold.
    AnnounceVisibility();
    Retire();

    auto& siblings = parent_->spawned_;
    // Searched for again, as the hooks may have changed the list.
    const auto self = std::find_if(siblings.begin(), siblings.end(), isThis);
    engine::Runtime::Current().FreeLater(std::move(*self));
    siblings.erase(self);
    std::erase(parent_->children_, this);
    parent_->MarkChanged();
    // The destructor runs later and must not reach for a parent that may be gone by then.
    parent_ = nullptr;
}

void Node::Retire() {
    destroyed_ = true;
    if (created_) Log::Guard(name_, [this] { OnDestroyed(); });
    for (Node* child : std::vector(children_)) {
        if (!child->destroyed_) child->Retire();
    }
    // Comes last, so handles to this node still work in its own OnDestroyed and in those of its
    // children.
    Expire();
}

void Node::SetActive(bool active) {
    if (active) OnActivated();
    if (active_ == active) return;
    active_ = active;
    MarkChanged();
    AnnounceVisibility();
}

bool Node::IsVisible() const {
    return active_ && !destroyed_ && (!parent_ || parent_->IsVisible());
}

void Node::AnnounceVisibility() {
    const bool visible = IsVisible();
    if (!created_ || shown_ == visible) return;
    // Stored before the hook, so a hook that calls SetActive is compared with the new state.
    shown_ = visible;
    MarkChanged();
    Log::Guard(name_, [&] { visible ? OnShown() : OnHidden(); });
    for (Node* child : std::vector(children_)) child->AnnounceVisibility();
}

void Node::SetLifted(bool lifted) {
    if (lifted_ == lifted) return;
    lifted_ = lifted;
    MarkChanged();
    engine::Runtime::Current().Sheets().SetLifted(*this, lifted);
}

void Node::Update() {
    if (!shown_) return;
    Log::Guard(name_, [this] {
        // Marked as started before the call, so an exception does not make OnStarted run again.
        // OnStarted may hide the node, hence the second look at shown_.
        if (!std::exchange(started_, true)) OnStarted();
        if (shown_) OnUpdate();
    });
    // By index, as a hook may add or remove children; one that is passed over has its turn in the next frame.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Update();
}

RoutineHandle Node::StartRoutine(Routine routine) {
    return engine::Runtime::Current().Routines().Start(*this, name_, std::move(routine));
}

RoutineHandle Node::After(float seconds, std::function<void()> action) {
    return StartRoutine(Delayed(seconds, std::move(action)));
}

void Node::StopAllRoutines() {
    engine::Runtime::Current().Routines().StopAll(*this);
}

std::uint64_t Node::LatestRevision() {
    return latestRevision;
}

void Node::MarkChanged() {
    revision_ = ++latestRevision;
}

void Node::MoveChild(Node& child, std::size_t index) {
    if (std::erase(children_, &child) == 0) return;
    // The index counts without the child: moving a to 1 in a, b, c gives b, a, c. An index past
    // the end means last.
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, children_.size())), &child);
    MarkChanged();
}

}  // namespace ui
