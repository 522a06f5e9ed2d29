/*
 * Drives the node tree, routines, scene changes and clock from one Runtime, which Current finds
 * through a pointer in this file. A scene must be added before it is loaded, and the load then
 * moves on by one step a frame. Nodes given to FreeLater stay in memory until the frame's end, so
 * code still running in that frame can hold them. The Time functions read the same clock.
 */
#include "engine/Runtime.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {
namespace {

// A longer gap, as after a pause, counts as this much.
constexpr double kMaxFrameSeconds = 1.0 / 3;
// Progress goes 0.3, 0.6, 0.9 over three frames, so the switch comes on the fourth at the soonest.
constexpr float kLoadStep = 0.3f;
constexpr float kLoadReady = 0.9f;

Runtime* current = nullptr;

}  // namespace

Runtime::Runtime(Services services) : services_(std::move(services)) {
    if (current) throw std::logic_error("there is a runtime already");
    // Set before Create, so that whatever runs in there can already call Current.
    current = this;
    root_.Create();
}

Runtime::~Runtime() {
    // The scene goes first, then the persistent nodes from the last to the first, all while
    // Current still answers.
    if (scene_) scene_->Destroy();
    while (!persistent_.Children().empty()) persistent_.Children().back()->Destroy();
    root_.Retire();
    FreeDestroyed();
    root_.spawned_.clear();
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current) throw std::logic_error("there is no runtime");
    return *current;
}

void Runtime::Frame(double seconds) {
    // While paused the clock stands still, and posted actions wait.
    if (paused_) return;
    ++clock_.count;
    // A gap of 5 seconds counts as a third of a second, a negative one as 0.
    clock_.realDelta = std::clamp(seconds, 0.0, kMaxFrameSeconds);
    clock_.delta = clock_.realDelta * clock_.scale;
    clock_.realNow += clock_.realDelta;
    clock_.now += clock_.delta;

    RunPosted();
    root_.Update();
    scheduler_.Run(Scheduler::Phase::Update);
    // A second pass, so that a routine which began to wait for the end of the frame during the
    // update resumes in this same frame.
    scheduler_.Run(Scheduler::Phase::EndOfFrame);
    AdvanceSceneLoad();
    FreeDestroyed();
}

void Runtime::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    Broadcast(root_, [paused](ui::Node& node) { node.OnApplicationPause(paused); });
    // After the hooks, so that what they have just set is stored too.
    if (paused) services_.preferences.Flush();
}

void Runtime::Quit() {
    // Does nothing if the game is paused already. It leaves the runtime paused, so a later Frame
    // returns at once.
    SetPaused(true);
    Broadcast(root_, [](ui::Node& node) { node.OnApplicationQuit(); });
    // Stores what the quit hooks have set since the flush on pausing.
    services_.preferences.Flush();
}

void Runtime::AddScene(const std::string& name, SceneBuilder builder) {
    builders_[name] = std::move(builder);
}

std::shared_ptr<Scenes::Loading> Runtime::LoadScene(const std::string& name) {
    if (!builders_.contains(name)) throw std::invalid_argument("no scene named " + name);
    nextScene_ = name;
    // A load still under way is replaced, and its Loading object advances no further.
    loading_ = std::make_shared<Scenes::Loading>();
    return loading_;
}

void Runtime::AdvanceSceneLoad() {
    if (!loading_) return;
    if (loading_->progress < kLoadReady) {
        loading_->progress = std::min(loading_->progress + kLoadStep, kLoadReady);
        return;
    }
    if (!loading_->allowSwitch) return;
    // Cleared before the builder runs, so that a LoadScene called from there begins a new load
    // that is kept.
    std::exchange(loading_, nullptr)->progress = 1;

    if (scene_) scene_->Destroy();
    auto scene = std::make_unique<ui::Node>(&root_, nextScene_);
    scene_ = scene.get();
    Log::Guard(nextScene_, [&] { builders_.at(nextScene_)(*scene); });
    root_.Adopt(std::move(scene));
}

void Runtime::Post(std::function<void()> action) {
    const std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(action));
}

void Runtime::RunPosted() {
    std::vector<std::function<void()>> actions;
    {
        const std::lock_guard lock(postedMutex_);
        // Taken out under the lock but run without it: an action may then post another, which
        // waits for the next frame, instead of locking the mutex twice.
        actions.swap(posted_);
    }
    for (const auto& action : actions) Log::Guard("posted action", action);
}

void Runtime::FreeLater(std::unique_ptr<ui::Node> node) {
    destroyed_.push_back(std::move(node));
}

void Runtime::FreeDestroyed() {
    scheduler_.Sweep();  // first, as the locals of a routine may refer to its owner
    // The list is emptied before the nodes die, so a FreeLater from a destructor adds to a fresh
    // list, not to the one being cleared.
    std::exchange(destroyed_, {}).clear();
}

void Runtime::Broadcast(ui::Node& node, const std::function<void(ui::Node&)>& hook) {
    if (node.IsDestroyed()) return;
    Log::Guard(node.Name(), [&] { hook(node); });
    // Goes through a copy, as a hook may add or remove children.
    for (ui::Node* child : std::vector(node.Children())) Broadcast(*child, hook);
}

}  // namespace engine

namespace Time {

float DeltaTime() {
    return static_cast<float>(engine::Runtime::Current().Clock().delta);
}
double Now() {
    return engine::Runtime::Current().Clock().now;
}
float RealDeltaTime() {
    return static_cast<float>(engine::Runtime::Current().Clock().realDelta);
}
double RealTime() {
    return engine::Runtime::Current().Clock().realNow;
}
long FrameCount() {
    return engine::Runtime::Current().Clock().count;
}
void SetScale(float scale) {
    // Counts from the next Frame on, as this frame's delta is already worked out.
    engine::Runtime::Current().Clock().scale = scale;
}

}  // namespace Time
