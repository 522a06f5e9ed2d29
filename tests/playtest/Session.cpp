/*
 * Runs one start of the game frame by frame on a virtual clock and counts what goes wrong. An
 * input first lets photographed panels settle, then acts on the control, and then runs a few
 * frames and inspects the screen. Log lines, Qt warnings and failed inspections meet in
 * ReportError, which first looks for an allowance. Progress outlives the session: the constructor
 * takes the clock, the server's state and the number of starts from it, and later code writes them
 * back for the next start.
 */
#include "Session.h"

#include <QCoreApplication>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "Catalogue.h"
#include "Photographer.h"
#include "Pointer.h"
#include "Stopwatch.h"
#include "app/Game.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "foundation/player/Global.h"
#include "foundation/text/MultiLanguageCtrl.h"
#include "support/Folders.h"
#include "support/Profiles.h"
#include "support/Screen.h"

namespace {

constexpr double kFrameSeconds = 0.02;
// Long enough for a dialog to finish opening, short enough for two taps to be a double tap.
constexpr double kSettleSeconds = 0.24;
constexpr int kFramesPerDrawing = 4;
// When more clips than this are kept, the oldest go and the newest 256 stay.
constexpr std::ptrdiff_t kHeardKept = 512;

// Qt's message handler is a plain function and can capture nothing, so it finds the session here.
// That allows for one session at a time in a process.
Session* running = nullptr;

bool IsMissingKey(std::string_view line) {
    return line.starts_with("不存在文本键值") || line.starts_with("不存在图片键值");
}

// Device 1 uses the data folder itself, device 2 its subfolder "device-2", so each device keeps
// its own save.
std::string DeviceFolder(const Options& options, const Progress& progress) {
    const std::string folder =
        options.dataFolder + (progress.device == 1 ? "" : "/device-" + std::to_string(progress.device));
    std::filesystem::create_directories(folder);
    return folder;
}

void OnQtMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg || !running) {
        std::cerr << message.toStdString() << '\n';
    } else {
        running->ReportError(message.toStdString());
    }
}

}  // namespace

// Names stand between spaces in one character array, and the spaces are part of the search, so a
// name that is only part of a longer one is not found.
bool Progress::HasSeen(const std::string& view) const {
    return std::strstr(viewNames.data(), (" " + view + " ").c_str()) != nullptr;
}

// The binary search needs a sorted catalogue; a view outside it is not counted. The copy writes no
// terminator, so the bytes behind the text must already be zero, and the >= leaves at least one of
// them. A name that no longer fits is dropped without being counted.
void Progress::See(const std::string& view) {
    if (!std::ranges::binary_search(PanelCatalogue(), view)) return;
    const std::string entry = " " + view + " ";
    const std::size_t used = std::strlen(viewNames.data());
    if (HasSeen(view) || used + entry.size() >= viewNames.size()) return;
    entry.copy(viewNames.data() + used, entry.size());
    ++viewsSeen;
}

// Setting a value that is already there is no change, so it does not make the next flush need the
// disk.
void GatedStore::Set(const std::string& key, std::optional<std::string> value) {
    if (real_.Get(key) != value) changed_ = true;
    real_.Set(key, std::move(value));
}

void GatedStore::SetAsideTold() {
    if (!real_.SetAsideAs().empty()) changed_ = true;
    real_.SetAsideTold();
}

// With nothing to store, even a full disk reports success. A refused or failed flush leaves
// changed_ set, so the next one tries again.
bool GatedStore::Flush() {
    if (!changed_) return true;
    if (full_) {
        fault_ = engine::StoreFault::DiskFull;
        return false;
    }
    changed_ = !real_.Flush();
    return !changed_;
}

Session::Session(const Options& options, Progress& progress)
    : progress_(progress),
      simplified_(options.simplified),
      preferences_(DeviceFolder(options, progress)),
      network_(clock_, options.dataFolder, progress.server),
      runtime_({preferences_, audio_, network_, clock_, device_, ContentFolder(), DeviceFolder(options, progress)}) {
    // Set before the network and the game start, so that errors during the start are counted too.
    running = this;
    qInstallMessageHandler(OnQtMessage);
    Log::Redirect([this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error || IsMissingKey(line)) {
            ReportError(line);
        } else {
            // A harmless line can also be the expected one; it uses up its allowance and is not
            // counted.
            TakeAllowance(line);
        }
    });
    // Must come before StartGame, and before the next line raises the number of starts. Later
    // starts keep what the game itself has saved.
    if (options.maxed && progress.starts == 0) StoreProfile(preferences_, MaxedProfile());
    // Each start gets its own repeatable sequence: seed 7 gives 7, then 1000010, then 2000013.
    Random::Seed(options.seed + 1'000'003 * static_cast<std::uint64_t>(progress.starts++));
    // Zero means that no earlier session has left a time, and the clock keeps its own.
    if (progress.unixMilliseconds != 0) clock_.utc = DateTime::FromUnixMilliseconds(progress.unixMilliseconds);

    network_.Attach();
    if (options.simplified) MultiLanguageCtrl::Instance().ChangeLanguagePack(PlatLanguage::zh_CN);
    StartGame(runtime_);
    if (options.window) {
        pointer_ = std::make_unique<Pointer>(runtime_, options.height);
        device_.capture = [this] { return pointer_->Capture(); };
        if (options.album)
            photographer_ = std::make_unique<Photographer>(*pointer_, *options.album, options.galleryFolder, progress_);
    }
}

Session::~Session() {
    // Quits while the log is still redirected, so that errors on the way out count or meet their
    // allowance.
    runtime_.Quit();
    // The list is emptied before the loop. Otherwise ReportError would find the expected text
    // inside this very message, take it for allowed, and erase from the list being walked.
    for (const std::string& text : std::exchange(allowedErrors_, {}))
        ReportError("the expected error never came: " + text);
    progress_.unixMilliseconds = clock_.UnixMilliseconds();
    pointer_.reset();
    Log::Redirect({});
    running = nullptr;
}

// Matches any part of the line and spends one allowance, the oldest that fits. An error expected
// twice must be allowed twice.
bool Session::TakeAllowance(std::string_view text) {
    const auto allowed =
        std::ranges::find_if(allowedErrors_, [&](const auto& part) { return text.find(part) != text.npos; });
    if (allowed == allowedErrors_.end()) return false;
    allowedErrors_.erase(allowed);
    return true;
}

void Session::ReportError(std::string_view text) {
    if (TakeAllowance(text)) return;
    ++progress_.errors;
    std::cerr << "error: " << text << '\n';
}

void Session::Frame() {
    // The virtual clock would run past every time-out, so it stands still while a reply is on its way.
    network_.Settle();
    clock_.utc = clock_.utc.AddSeconds(kFrameSeconds);
    const Stopwatch stopwatch;
    runtime_.Frame(kFrameSeconds);
    // Only a session with a window may set afterFrame, since pointer_ is used here unchecked.
    if (afterFrame) afterFrame(stopwatch.Seconds() + pointer_->TakeInputSeconds());
    // A script asks about the clips soon after they began; the other players never ask.
    if (heard_.size() > kHeardKept) heard_.erase(heard_.begin(), heard_.end() - kHeardKept / 2);
    heard_.insert(heard_.end(), audio_.played.begin(), audio_.played.end());
    loops_.insert(audio_.looping.begin(), audio_.looping.end());
    audio_.played.clear();
    // A panel that has just come in is drawn at once, not at the next fourth frame.
    const bool cameIn = photographer_ && photographer_->Follow();
    if (pointer_ && (cameIn || Time::FrameCount() % kFramesPerDrawing == 0)) Draw();
    // A life counts as over when the flag was set after the last frame and is clear after this
    // one.
    if (std::exchange(inLife_, Global::isGameStart) && !Global::isGameStart) ++progress_.lives;
}

void Session::Draw() {
    pointer_->Draw();
    if (photographer_) photographer_->Watch();
}

double Session::TimeDrawing() {
    const Stopwatch stopwatch;
    pointer_->Paint();
    return stopwatch.Seconds();
}

// Kept in the progress as well, so that the next start begins with the same server.
void Session::SetServer(const ServerState& state) {
    progress_.server = state;
    network_.SetState(state);
}

// Rounded, because a quotient of such decimals can fall just short of a whole number. 0.24 seconds
// are 12 frames.
void Session::Wait(double seconds) {
    for (int frames = RoundToInt(seconds / kFrameSeconds); frames > 0; --frames) Frame();
}

// The condition is tested before the first frame and after the last. With 0.04 seconds it is
// tested up to three times around two frames, and if it already holds, no time passes.
bool Session::WaitUntil(const std::function<bool()>& condition, double seconds) {
    for (; !condition(); seconds -= kFrameSeconds) {
        if (seconds <= 0) return false;
        Frame();
    }
    return true;
}

// Runs no frame; the game meets the new time in its next one, which still lasts only
// kFrameSeconds.
void Session::JumpClock(double seconds) {
    clock_.utc = clock_.utc.AddSeconds(seconds);
}

void Session::Settle() {
    ++progress_.taps;
    if (photographer_) Draw();  // so that what the tap opened has stood long enough when the wait is over
    Wait(kSettleSeconds);
    Inspect();
}

// Views are noted with or without a window. The check of the controls needs one, and draws first
// so that it judges the present screen.
void Session::Inspect() {
    for (const ui::Node* node : screen::VisibleNodes()) {
        if (const auto* panel = dynamic_cast<const ui::Panel*>(node)) progress_.See(panel->ViewName());
    }
    if (!pointer_) return;
    Draw();
    for (ui::Control* control : screen::UsableControls()) {
        if (!pointer_->IsDrawn(*control)) ReportError(control->Path() + " can be used, but no view draws it");
    }
}

void Session::LetPanelsSettle() {
    // Bounded by the photographer, who gives up on a panel in time; this is only a stop.
    constexpr double kMostSeconds = 10;
    if (photographer_) WaitUntil([this] { return !photographer_->Waits(); }, kMostSeconds);
}

void Session::Tap(ui::Button& button) {
    LetPanelsSettle();
    pointer_ ? pointer_->Tap(button) : void(button.Tap());
    Settle();
}

void Session::Slide(ui::Slider& slider, double value) {
    LetPanelsSettle();
    if (pointer_) pointer_->Tap(slider);  // shows that a finger reaches it; no finger is exact
    slider.Slide(value);
    Settle();
}

void Session::Type(ui::InputField& field, const std::string& text) {
    LetPanelsSettle();
    pointer_ ? pointer_->Type(field, text) : void(field.Type(text));
    Settle();
}

void Session::Drag(ui::DragArea& area, double deltaX, double deltaY) {
    LetPanelsSettle();
    pointer_ ? pointer_->Drag(area, deltaX, deltaY) : void(area.Drag(deltaX, deltaY));
    Settle();
}

// Looks for the control again before every step, so no more is closed than needed. When there is
// nothing to tap it waits for the screen to change; 300 such waits make 72 virtual seconds before
// it gives up.
ui::Control& Session::Reach(const std::string& path) {
    constexpr int kMostSteps = 300;
    screen::WayOut wayOut;
    for (int step = 0; step < kMostSteps; ++step) {
        if (ui::Control* control = screen::FindControl(path)) return *control;
        if (ui::Button* button = wayOut.Next()) {
            Tap(*button);
        } else {
            Wait(kSettleSeconds);
        }
    }
    throw std::runtime_error(path + " cannot be reached; these can be used:\n" + screen::DescribeControls());
}

void Session::Shoot(const std::string& file) {
    if (!pointer_) return;
    Wait(kSettleSeconds);
    LetPanelsSettle();
    Inspect();
    // Comes after the waits, so that a measured run takes the same course through the script as
    // any other.
    if (afterFrame) return;  // a measured run leaves no pictures
    pointer_->Save(photographer_ ? (photographer_->Folder() / file).string() : file);
}
