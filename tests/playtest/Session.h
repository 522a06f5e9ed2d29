#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Run.h"
#include "engine/Runtime.h"
#include "engine/Widgets.h"
#include "platform/store/SqlitePreferences.h"
#include "server/TestNetwork.h"
#include "support/Fakes.h"

class Photographer;
class Pointer;

// The real store, on a disk that can be made to refuse every write as a full one does.
class GatedStore : public engine::Preferences {
public:
    explicit GatedStore(const std::string& folder) : real_(folder) {}

    std::optional<std::string> Get(const std::string& key) const override { return real_.Get(key); }
    void Set(const std::string& key, std::optional<std::string> value) override;
    bool Flush() override;
    engine::StoreFault Fault() const override { return full_ ? fault_ : real_.Fault(); }
    std::vector<std::string> SetAsideAs() const override { return real_.SetAsideAs(); }
    void SetAsideTold() override;
    std::string Path() const override { return real_.Path(); }

    void SetFull(bool full) { full_ = full; }

private:
    platform::SqlitePreferences real_;
    bool full_ = false;
    bool changed_ = false;  // since the last flush that stored
    engine::StoreFault fault_ = engine::StoreFault::None;
};

// One start of the real game on a virtual clock, with or without its window. It counts as an error every logged error,
// every warning of the views, and every missing text or picture.
class Session {
public:
    Session(const Options& options, Progress& progress);
    ~Session();

    // Time.
    void Wait(double seconds);
    // False if the condition has not come within that time.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);
    void JumpClock(double seconds);
    void SetPaused(bool paused) { runtime_.SetPaused(paused); }

    // The world outside.
    void SetServer(const ServerState& state);
    // Until the next start, the disk refuses every save or takes them again.
    void SetDiskFull(bool full) { preferences_.SetFull(full); }
    const std::vector<std::string>& OpenedUrls() const { return device_.openedUrls; }

    // Input, through real pointer events when there is a window. Each is followed by a short wait.
    void Tap(ui::Button& button);
    void Slide(ui::Slider& slider, double value);
    void Type(ui::InputField& field, const std::string& text);
    void Drag(ui::DragArea& area, double deltaX, double deltaY);
    // Closes whatever popups come until that control can be used.
    ui::Control& Reach(const std::string& path);

    // Sound: the clips begun since the last call, the loops that sound now, and whether a clip has been one of them.
    std::vector<std::string> TakeHeard() { return std::exchange(heard_, {}); }
    const std::set<std::string>& Looping() const { return audio_.looping; }
    bool IsLoop(const std::string& clip) const { return loops_.contains(clip); }

    // Does nothing without a window.
    void Shoot(const std::string& file);
    // The next error that holds this text is meant to happen.
    void AllowError(const std::string& text) { allowedErrors_.push_back(text); }
    void ReportError(std::string_view text);

    // Measuring. `afterFrame` is told the processor's seconds that the frame's rules took, with the tap before it.
    std::function<void(double)> afterFrame;
    // Brings the window up to date and paints it, as the shipped program does after a frame. Returns the seconds.
    double TimeDrawing();

    Progress& GetProgress() { return progress_; }
    // The scripts' texts are Traditional, and cannot be found among the Simplified ones.
    bool ShowsSimplified() const { return simplified_; }

private:
    bool TakeAllowance(std::string_view text);
    void Frame();
    void Draw();
    void Settle();
    // While a gallery is made, waits while a panel in sight is still being shown, so that the script does not move on
    // before its picture is taken.
    void LetPanelsSettle();
    void Inspect();

    Progress& progress_;
    const bool simplified_;
    std::vector<std::string> allowedErrors_;
    bool inLife_ = false;
    std::vector<std::string> heard_;
    std::set<std::string> loops_;

    GatedStore preferences_;
    FakeAudio audio_;
    FakeClock clock_;
    TestNetwork network_;
    FakeDevice device_;
    engine::Runtime runtime_;
    std::unique_ptr<Pointer> pointer_;            // null without a window
    std::unique_ptr<Photographer> photographer_;  // null unless a gallery is made
};
