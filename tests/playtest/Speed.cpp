/*
 * Measures how fast and how lean the game is, and prints one line of key=value figures. Some
 * figures come from watching the built programs from outside, the others from playing sessions
 * through the given function. Those sessions run in processes of their own, so their results come
 * back through shared memory or a log file. Figures are relative, to an empty window, to an
 * earlier state, to a frame of a sixtieth of a second or to a core. Errors of the played sessions
 * add up and decide the result.
 */
#include "Speed.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>

#include "Script.h"
#include "Session.h"
#include "Stopwatch.h"
#include "WatchedProgram.h"
#include "Workloads.h"
#include "engine/Panel.h"
#include "platform/window/Pacing.h"
#include "support/Folders.h"
#include "support/Process.h"
#include "support/Screen.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;

// Sorts its own copy. The list must not be empty; of an even number it takes the upper middle, so
// 1, 2, 3, 4 give 3.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void Report(const std::string& line) {
    std::cout << line << std::endl;
}

// Times the frames in which views are on the screen for the first time, and writes a line of seconds and views for
// them. What a view leaves to later frames belongs to its opening, which lasts until nothing waits; its figure is its
// slowest frame.
class OpeningWatch {
public:
    // Appends, because a second run and a session after a restart write to the same file.
    OpeningWatch(Session& session, const std::string& file) : session_(session), log_(file, std::ios::app) {}

    void AfterFrame(double ruleSeconds) {
        const bool changed = std::exchange(revision_, ui::Node::LatestRevision()) != revision_;
        // Leaves before the costly walk and the extra drawing when there is nothing to time.
        if (!changed && !opening_) return;
        std::string views;
        for (const ui::Node* node : changed ? screen::VisibleNodes() : std::vector<ui::Node*>{}) {
            const auto* panel = dynamic_cast<const ui::Panel*>(node);
            // insert tells whether the name is new, so a view counts only the first time this
            // watch meets it.
            if (panel && seen_.insert(panel->ViewName()).second) views += " " + panel->ViewName();
        }
        // A new scene is built behind a loading screen, and is no panel's opening.
        const ui::Node* scene = engine::Runtime::Current().Scene();
        const bool newScene = std::exchange(scene_, scene) != scene;
        if (views.empty() && !newScene && !opening_) return;
        // Also drawn when a new scene makes the figure useless, so that the scene's first painting
        // is not charged to a later frame.
        const double seconds = ruleSeconds + session_.TimeDrawing();
        if (newScene) {
            // Drops an opening still under way as well. The views met in this frame stay in seen_
            // and are not timed later.
            opening_.reset();
            return;
        }
        if (!opening_) opening_ = Opening{};
        // The slowest frame counts, not the sum: frames of 12, 30 and 9 ms give 30 ms. Views that
        // appear while an earlier opening still waits join its line.
        opening_->seconds = std::max(opening_->seconds, seconds);
        opening_->views += views;
        if (platform::pacing::Waiting()) return;
        // Each name brings its own leading space, so the line is the number followed by the names,
        // as TimeOpenings reads it.
        log_ << opening_->seconds << opening_->views << std::endl;
        opening_.reset();
    }

private:
    struct Opening {
        double seconds = 0;
        std::string views;
    };

    Session& session_;
    std::ofstream log_;
    std::set<std::string> seen_;
    std::uint64_t revision_ = 0;
    const ui::Node* scene_ = nullptr;
    std::optional<Opening> opening_;
};

// Takes the measurements, each of which says what it found and returns its figure.
class Meter {
public:
    Meter(Options options, PlayFunction play) : options_(std::move(options)), play_(std::move(play)) {}

    // The two programs take turns, so that a change in the machine's load touches both alike. The
    // median of seven passes over a few disturbed starts. 300 ms against 100 ms gives 3.
    double StartRatio() {
        constexpr int kStarts = 7;
        const TemporaryFolder data;
        workloads::StoreVeteran(data.Path());
        std::vector<double> empty, game;
        for (int start = 0; start < kStarts; ++start) {
            empty.push_back(WatchedProgram("empty-window", {}).BusySecondsAfter(0));
            game.push_back(WatchedProgram("ledger-of-years", {"--data", data.Path()}).BusySecondsAfter(0));
        }
        Report(fmt::format("first frame: {:.0f} ms, the empty window's {:.0f} ms", 1e3 * Median(game),
                           1e3 * Median(empty)));
        return Median(game) / Median(empty);
    }

    // VmHWM is the highest resident memory that a process has had, so one reading at the end
    // covers the whole life. It is read inside the callback, because getpid must name the process
    // that played.
    double MemoryRatio() {
        const double empty = Megabytes(WatchedProgram("empty-window", {}).Id(), "VmHWM");
        return AsVeteran([&](Session& session) {
            workloads::GrowRich(session);
            workloads::FinishLife(session);
            const double peak = Megabytes(getpid(), "VmHWM");
            Report(fmt::format("peak memory of a life: {:.0f} MB, the empty window's {:.0f} MB", peak, empty));
            return peak / empty;
        });
    }

    // VmRSS is the memory resident now, which can also fall. The base is taken after five lives,
    // so what the first ones load for good does not count as growth; 120 MB then and 132 MB after
    // a hundred give 1.1.
    double GrowthRatio() {
        return AsVeteran([](Session& session) {
            constexpr int kFewLives = 5, kManyLives = 100;
            double early = 0;
            for (int life = 1; life <= kManyLives; ++life) {
                workloads::LiveBriefly(session);
                if (life == kFewLives) early = Megabytes(getpid(), "VmRSS");
            }
            const double late = Megabytes(getpid(), "VmRSS");
            Report(fmt::format("memory: {:.0f} MB after {} lives, {:.0f} MB after {}", early, kFewLives, late,
                               kManyLives));
            return late / early;
        });
    }

    // Gives the median year as a share of a frame: 5 ms are 0.3. The worst year is only printed.
    double YearFrames() {
        return AsVeteran([](Session& session) {
            constexpr int kYears = 31;
            workloads::GrowRich(session);
            std::vector<double> years(kYears);
            std::ranges::generate(years, [&] { return workloads::TimeYear(session); });
            Report(fmt::format("a late year: {:.2f} ms, at worst {:.2f} ms", 1e3 * Median(years),
                               1e3 * std::ranges::max(years)));
            return Median(years) / kFrameSeconds;
        });
    }

    // Plays every script in the folder and returns its slowest opening in frames, so 50 ms give 3.
    // The same views may be listed once for each script that opens them.
    double OpenFrames() {
        std::vector<std::pair<double, std::string>> slowest;
        for (const auto& file : std::filesystem::directory_iterator(LEDGER_SOURCE_FOLDER "/tests/playtest")) {
            if (file.path().extension() != ".play") continue;
            for (const auto& [views, seconds] : TimeOpenings(Script(file.path())))
                slowest.emplace_back(seconds, views + " (" + file.path().filename().string() + ")");
        }
        // The middle and the front are read below, and neither exists in an empty list.
        if (slowest.empty()) throw std::runtime_error("no panel was opened");
        std::ranges::sort(slowest, std::greater());

        constexpr std::size_t kListed = 12;
        Report(fmt::format("{} first openings: {:.0f} ms in the middle; the slowest:", slowest.size(),
                           1e3 * slowest[slowest.size() / 2].first));
        for (std::size_t i = 0; i < std::min(kListed, slowest.size()); ++i)
            Report(fmt::format("  {:4.0f} ms{}", 1e3 * slowest[i].first, slowest[i].second));
        return slowest.front().first / kFrameSeconds;
    }

    double PortFrames() {
        return AsVeteran([](Session& session) {
            constexpr double kWatchedSeconds = 10;
            workloads::OpenPort(session);
            std::vector<double> frames;
            // Set after the port is open, so that the way there is not timed. Draws after every
            // frame, where the session by itself draws only every fourth.
            session.afterFrame = [&](double ruleSeconds) { frames.push_back(ruleSeconds + session.TimeDrawing()); };
            session.Wait(kWatchedSeconds);
            // The callback refers to the local list and must not outlive it.
            session.afterFrame = {};
            Report(fmt::format("a frame of the port: {:.1f} ms", 1e3 * Median(frames)));
            return Median(frames) / kFrameSeconds;
        });
    }

    // In per cent of a core.
    double IdleCpu() {
        // The first seconds are for loading and are taken off: 2.0 busy seconds before and 2.1
        // after five more give 2 per cent.
        constexpr double kLoadingSeconds = 8, kWatchedSeconds = 5;
        const TemporaryFolder data;
        workloads::StoreVeteran(data.Path());
        const WatchedProgram game("ledger-of-years", {"--data", data.Path()});
        const double before = game.BusySecondsAfter(kLoadingSeconds);
        return 100 * (game.BusySecondsAfter(kWatchedSeconds) - before) / kWatchedSeconds;
    }

    long Errors() const { return errors_; }

private:
    // The progress lies in shared memory, or the errors counted in the playing process would be
    // lost here. Each call starts with a fresh one, while errors_ goes on adding up. The caller's
    // folder must last until play_ returns.
    void Play(const TemporaryFolder& data, const std::function<void(Session&)>& player) {
        options_.dataFolder = data.Path();
        auto& progress = MakeShared<Progress>();
        play_(options_, progress, player);
        errors_ += progress.errors;
    }

    // The seconds by the views that opened together: the better of two runs, each in fresh processes.
    std::map<std::string, double> TimeOpenings(const Script& script) {
        const TemporaryFolder logFolder;
        const std::string logFile = logFolder.Path() + "/openings";
        for (int run = 0; run < 2; ++run) {
            Play(TemporaryFolder(), [&](Session& session) {
                // Shared, because std::function must be able to copy its callable and a watch with
                // an open file cannot be copied. It is made anew whenever the player is called, so
                // views seen before a restart can be timed again.
                const auto watch = std::make_shared<OpeningWatch>(session, logFile);
                session.afterFrame = [watch](double ruleSeconds) { watch->AfterFrame(ruleSeconds); };
                script.Play(session);
            });
        }
        std::map<std::string, double> openings;
        std::ifstream log(logFile);
        std::string views;
        // Reading the number stops at the first space, and getline takes the rest, leading space
        // included. That text is the key, so views that opened in another grouping form an entry
        // of their own.
        for (double seconds = 0; log >> seconds && std::getline(log, views);) {
            // try_emplace keeps an entry that is already there, and the smaller time wins: 0.031
            // and then 0.027 leave 0.027.
            double& best = openings.try_emplace(views, seconds).first->second;
            best = std::min(best, seconds);
        }
        return openings;
    }

    // The figure is shared memory too; a plain local set by the callback would stay unchanged in
    // this process.
    double AsVeteran(const std::function<double(Session&)>& measure) {
        const TemporaryFolder data;
        workloads::StoreVeteran(data.Path());
        double& figure = MakeShared<double>();
        Play(data, [&](Session& session) { figure = measure(session); });
        return figure;
    }

    Options options_;
    PlayFunction play_;
    long errors_ = 0;
};

// The order here is the order of measuring and printing, whatever the order of the keys asked for.
constexpr std::pair<std::string_view, double (Meter::*)()> kFigures[] = {
    {"start_ratio", &Meter::StartRatio}, {"memory_ratio", &Meter::MemoryRatio}, {"growth_ratio", &Meter::GrowthRatio},
    {"year_frames", &Meter::YearFrames}, {"open_frames", &Meter::OpenFrames},   {"port_frames", &Meter::PortFrames},
    {"idle_cpu", &Meter::IdleCpu},
};

}  // namespace

// No keys means all figures. An unknown key is passed over as long as another one fits, and a key
// given twice is measured once. The figures themselves are not judged: the result is false only
// when a played session had errors.
bool MeasureSpeed(const Options& options, const std::vector<std::string>& keys, const PlayFunction& play) {
    // The sessions' drawing is timed through the pointer, which exists only with a window.
    if (!options.window) throw std::invalid_argument("speed needs --window");
    Meter meter(options, play);
    std::string figures;
    for (const auto& [key, measure] : kFigures) {
        if (keys.empty() || std::ranges::count(keys, key) > 0)
            figures += fmt::format("{}={:.3f} ", key, (meter.*measure)());
    }
    if (figures.empty()) throw std::invalid_argument("there is no such figure");
    // The errors are read only after all the chosen figures have been taken, as each may add some.
    Report(fmt::format("{}errors={}", figures, meter.Errors()));
    return meter.Errors() == 0;
}
