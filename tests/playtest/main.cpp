// Plays the real game through its buttons on a virtual clock. See docs/testing.md.

#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <deque>
#include <iostream>

#include "Catalogue.h"
#include "Gallery.h"
#include "RandomPlayer.h"
#include "Script.h"
#include "Session.h"
#include "Speed.h"
#include "careful/CarefulPlayer.h"
#include "engine/Log.h"
#include "support/Folders.h"
#include "support/Process.h"

namespace {

constexpr auto kUsage =
    "usage: playtest [--window] [--maxed] [--unseen] [--simplified] [--height N] [--seed N] [--data DIR] MODE\n"
    "modes: script FILE | gallery DIR [FILE...] | random --taps N | careful --lives N [--career NAME] | speed [KEY...]";

using Player = std::function<void(Session&)>;

// The words of the command line as a queue. Take removes the front word only if it matches, so the
// order of the calls is the grammar.
class Arguments {
public:
    Arguments(int argc, char** argv) : words_(argv + 1, argv + argc) {}

    bool Take(std::string_view word) {
        if (words_.empty() || words_.front() != word) return false;
        words_.pop_front();
        return true;
    }

    // For a word that must be there. The exception carries the usage text up to main, which prints
    // it and returns 2.
    std::string Next() {
        if (words_.empty()) throw std::invalid_argument(kUsage);
        std::string word = words_.front();
        words_.pop_front();
        return word;
    }

    std::vector<std::string> Rest() const { return {words_.begin(), words_.end()}; }

private:
    std::deque<std::string> words_;
};

// Stops at the first word that is no option, which is left in the queue as the mode. Options
// therefore come before the mode.
Options ReadOptions(Arguments& arguments) {
    for (Options options;;) {
        if (arguments.Take("--window")) {
            options.window = true;
        } else if (arguments.Take("--unseen")) {
            options.listUnseen = true;
        } else if (arguments.Take("--maxed")) {
            options.maxed = true;
        } else if (arguments.Take("--simplified")) {
            options.simplified = true;
        } else if (arguments.Take("--height")) {
            options.height = std::stoi(arguments.Next());
        } else if (arguments.Take("--seed")) {
            options.seed = std::stoull(arguments.Next());
        } else if (arguments.Take("--data")) {
            options.dataFolder = arguments.Next();
        } else {
            return options;
        }
    }
}

// Runs once in the parent, before the first start, so a bad argument ends the program without a
// game being launched. The player it returns is then called afresh in each child.
Player ReadMode(Arguments& arguments, Options& options) {
    if (arguments.Take("script"))
        return [script = Script(arguments.Next())](Session& session) { script.Play(session); };
    if (arguments.Take("random") && arguments.Take("--taps")) {
        return [seed = options.seed, taps = std::stol(arguments.Next())](Session& session) {
            PlayAtRandom(session, seed, taps);
        };
    }
    if (arguments.Take("careful") && arguments.Take("--lives")) {
        const int lives = std::stoi(arguments.Next());
        // Also accepted here, after the number of lives but before the career. It reaches the game
        // because main passes the same options on to Play.
        if (arguments.Take("--maxed")) options.maxed = true;
        // The lambda below keeps a reference, so the career must live until the last start is
        // over.
        const Career& career = Career::Named(arguments.Take("--career") ? arguments.Next() : "leisure");
        return [&career, lives](Session& session) { PlayCarefully(session, career, lives); };
    }
    throw std::invalid_argument(kUsage);
}

void PlayOneStart(const Options& options, Progress& progress, const Player& player, char** argv) {
    // Qt reads these when the application is constructed, so they must be set before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(options.dataFolder));  // or Qt complains that there is none
    // Qt sees the program name alone, not the words meant for this tool. It keeps a reference to
    // argc, which must therefore be declared before the application and outlive it.
    int argc = 1;
    const std::unique_ptr<QCoreApplication> application(options.window ? new QGuiApplication(argc, argv)
                                                                       : new QCoreApplication(argc, argv));
    Session session(options, progress);
    // An exception from the player is reported through the session, and the child still exits with
    // 0, so the parent does not take it for a crash as well.
    try {
        player(session);
    } catch (const std::exception& error) {
        session.ReportError(error.what());
    }
}

// Starts the game, in a new process each time, until the player is done.
void Play(const Options& options, Progress& progress, const Player& player, char** argv) {
    do {
        // Cleared before the fork, so that a request left from the previous start does not cause
        // another one.
        progress.restartWanted = false;
        const pid_t child = fork();
        if (child == 0) {
            PlayOneStart(options, progress, player, argv);
            // Without this the child would go on to the parent's code below and loop as a second
            // parent.
            std::exit(0);
        }
        // Stays nonzero if waitpid fails, so that counts as an error too.
        int status = -1;
        waitpid(child, &status, 0);
        if (status != 0) {
            // The child is gone by now, so nothing else writes to the progress. What it last
            // stored there tells how far it came and what it was doing; any error also ends the
            // loop.
            ++progress.errors;
            std::cerr << "error: the game crashed after " << progress.taps << " taps, "
                      << (WIFSIGNALED(status) ? "by signal " + std::to_string(WTERMSIG(status))
                                              : "with exit status " + std::to_string(WEXITSTATUS(status)))
                      << (progress.doing[0] ? std::string(", in ") + progress.doing.data() : "") << '\n';
        }
    } while (progress.restartWanted && progress.errors == 0);
}

void ListUnseen(const Progress& progress) {
    std::cout << "unseen:";
    for (const std::string& view : PanelCatalogue()) {
        if (!progress.HasSeen(view)) std::cout << ' ' << view;
    }
    std::cout << '\n';
}

}  // namespace

// Returns 0 for a run without errors, 1 if the play or the measurement failed, and 2 if an
// exception ended it, such as one for wrong usage.
int main(int argc, char** argv) try {
    Arguments arguments(argc, argv);
    Options options = ReadOptions(arguments);
    if (arguments.Take("gallery")) {
        const auto run = [argv](const Options& fresh, Progress& progress, const Script& script) {
            Play(fresh, progress, std::bind_front(&Script::Play, &script), argv);
        };
        // Taken in a statement of its own, because the order in which a call's arguments are
        // evaluated is not fixed and Rest must not see the folder.
        const std::string folder = arguments.Next();
        return MakeGallery(options, folder, arguments.Rest(), run) ? 0 : 1;
    }
    if (arguments.Take("speed")) {
        const auto run = [argv](const Options& fresh, Progress& progress, const Player& player) {
            Play(fresh, progress, player, argv);
        };
        return MeasureSpeed(options, arguments.Rest(), run) ? 0 : 1;
    }
    const Player player = ReadMode(arguments, options);
    // Lives as long as main, so that every start of this run uses the same folder and finds what
    // the one before it saved.
    const TemporaryFolder freshProfile;
    if (options.dataFolder.empty()) options.dataFolder = freshProfile.Path();

    // Must exist before the first fork: the children write to it, and the parent reads the totals
    // after they have ended.
    Progress& progress = MakeShared<Progress>();
    Play(options, progress, player, argv);

    // Printed first, so that the figures remain the last line.
    if (options.listUnseen) ListUnseen(progress);
    std::cout << "taps=" << progress.taps << " lives=" << progress.lives << " starts=" << progress.starts
              << " panels_seen=" << progress.viewsSeen << " panels=" << PanelCatalogue().size()
              << " errors=" << progress.errors << progress.figures.data() << std::endl;
    return progress.errors == 0 ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 2;
}
