#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/Services.h"
#include "engine/SheetStack.h"

namespace engine {

// Runs the scene tree, frame by frame. The window or a test owns the one runtime and drives it; the game never
// needs this header.
class Runtime {
public:
    // Spawns a scene's nodes under the given one. Their hooks run once it has returned.
    using SceneBuilder = std::function<void(ui::Node&)>;

    struct FrameClock {
        long count = 0;
        double delta = 0, now = 0;
        double realDelta = 0, realNow = 0;
        float scale = 1;
    };

    explicit Runtime(Services services);
    ~Runtime();
    static Runtime& Current();

    // Driving it.
    void Frame(double seconds);
    // Repeats are ignored, so that the game hears of pause and resume strictly in pairs.
    void SetPaused(bool paused);
    // Lets the game finish its work and stores the preferences. No frame follows.
    void Quit();

    // Scenes.
    void AddScene(const std::string& name, SceneBuilder builder);
    std::shared_ptr<Scenes::Loading> LoadScene(const std::string& name);
    ui::Node& Root() { return root_; }
    ui::Node& Persistent() { return persistent_; }
    // Null before the first scene is up.
    ui::Node* Scene() const { return scene_; }

    // For the rest of the engine.
    const Services& Platform() const { return services_; }
    Scheduler& Routines() { return scheduler_; }
    SheetStack& Sheets() { return sheets_; }
    FrameClock& Clock() { return clock_; }
    void Post(std::function<void()> action);
    void FreeLater(std::unique_ptr<ui::Node> node);

private:
    void RunPosted();
    void AdvanceSceneLoad();
    void FreeDestroyed();
    void Broadcast(ui::Node& node, const std::function<void(ui::Node&)>& hook);

    Services services_;
    FrameClock clock_;
    Scheduler scheduler_;
    SheetStack sheets_;
    bool paused_ = false;

    ui::Node root_{nullptr, "root"};
    ui::Node persistent_{&root_, "persistent"};
    Handle<ui::Node> scene_;
    std::vector<std::unique_ptr<ui::Node>> destroyed_;

    std::map<std::string, SceneBuilder> builders_;
    std::string nextScene_;
    std::shared_ptr<Scenes::Loading> loading_;

    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
};

}  // namespace engine
