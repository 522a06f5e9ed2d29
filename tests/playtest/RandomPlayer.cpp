/*
 * Uses one usable control at random per turn until the taps are done, an error stands or a restart
 * is wanted. A turn waits for controls, reads what is visible for faulty text, uses the chosen
 * control and then may disturb the clock, the pause or the server. The choices come from one
 * seeded Monkey, so one draw more or less changes the rest of the run. Progress carries the counts
 * and the server's state from one start to the next.
 */
#include "RandomPlayer.h"

#include <deque>
#include <iostream>

#include "Session.h"
#include "ranked/grade/QualifyCtrl.h"
#include "support/Monkey.h"
#include "support/Screen.h"

namespace {

constexpr double kDeadEndSeconds = 60;
// Turns in a row without a way home: the 1501st is a dead end.
constexpr int kDeadEndTaps = 1500;
constexpr int kLastSeason = 3;
constexpr std::size_t kTapsRemembered = 12;
// What is typed may be shown again, and Read then looks at it, so nothing here may contain one of
// the faulty texts.
constexpr const char* kThingsToType[] = {"",     " ",         "0",  "1", "-5", "37", "1e9", "99999999999999999999",
                                         "阿福", "<b>李</b>", "{0}"};
// What no player should ever read. "{0}" is not among them, because it is typed.
constexpr const char* kFaultyTexts[] = {"NaN", "nan", "Infinity", "inf", "∞", "tx_", "{1}", "{2}", "{0:"};

bool IsLatinLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The name of a text or a picture instead of the text: Latin words joined by an underscore, as in every key but a few
// lists of names. No text of the game has one, and nothing that is typed.
bool ReadsLikeAKey(std::string_view text) {
    // Each underscore is tried with both its neighbours: "a_b" reads like a key, "_a" and "a__b"
    // do not. Testing at > 0 first keeps at - 1 from wrapping round.
    for (std::size_t at = text.find('_'); at != std::string_view::npos; at = text.find('_', at + 1)) {
        if (at > 0 && at + 1 < text.size() && IsLatinLetterOrDigit(text[at - 1]) && IsLatinLetterOrDigit(text[at + 1]))
            return true;
    }
    return false;
}

void Use(Session& session, Monkey& monkey, ui::Control& control) {
    if (auto* button = dynamic_cast<ui::Button*>(&control)) {
        session.Tap(*button);
    } else if (auto* slider = dynamic_cast<ui::Slider*>(&control)) {
        const ui::Look& look = slider->GetLook();
        // One of five even steps, both ends included: from 0 to 10, a draw of 3 gives 7.5.
        session.Slide(*slider, look.from + (look.to - look.from) * static_cast<double>(monkey.Below(5)) / 4);
    } else if (auto* field = dynamic_cast<ui::InputField*>(&control)) {
        session.Type(*field, kThingsToType[monkey.Below(std::size(kThingsToType))]);
    } else if (auto* area = dynamic_cast<ui::DragArea*>(&control)) {
        session.Drag(*area, monkey.OneIn(2) ? 80 : -80, 0);
    }
}

void Read(Session& session) {
    for (const ui::Node* node : screen::VisibleNodes()) {
        if (const auto* panel = dynamic_cast<const ui::Panel*>(node)) session.GetProgress().See(panel->ViewName());
        const auto* widget = dynamic_cast<const ui::Widget*>(node);
        if (!widget) continue;
        const ui::Look& look = widget->GetLook();
        if (!std::isfinite(look.value)) session.ReportError(node->Path() + " stands at no number");
        const bool faulty = ReadsLikeAKey(look.text) || std::ranges::any_of(kFaultyTexts, [&](const char* fault) {
                                return look.text.find(fault) != std::string::npos;
                            });
        if (faulty) session.ReportError(node->Path() + " reads " + look.text);
    }
}

// From the main menu and from a life's own screen, everything else can be reached.
bool IsHome(const ui::Control* control) {
    return control->Name() == "btnNextYear" || screen::Matches(*control, "main/btnMenu");
}

// Mostly minutes, sometimes days, and sometimes backwards.
double ClockJump(Monkey& monkey) {
    const auto seconds = static_cast<double>(monkey.Below(monkey.OneIn(3) ? 300'000 : 600));
    return monkey.OneIn(6) ? -seconds : seconds;
}

void ChangeServer(Session& session, Monkey& monkey) {
    using enum ServerState::Mode;
    ServerState state = session.GetProgress().server;
    state.mode = state.mode != Up ? Up : monkey.OneIn(2) ? Stopped : Silent;
    if (monkey.OneIn(5) && state.season < kLastSeason) ++state.season;
    session.SetServer(state);
}

void Disturb(Session& session, Monkey& monkey) {
    monkey.TemptFortune();
    // Set before the server may change below, so a season that starts in this turn is aimed at
    // from the next.
    QualifyCtrl::Instance().targetSeason = session.GetProgress().server.season;
    if (monkey.OneIn(30)) session.Wait(static_cast<double>(monkey.Below(6)));
    if (monkey.OneIn(400)) {
        session.SetPaused(true);
        session.JumpClock(ClockJump(monkey));
        session.SetPaused(false);
    }
    if (monkey.OneIn(1000)) session.JumpClock(ClockJump(monkey));
    // A server that is up changes about once in 1500 turns, one that is down about once in 400, so
    // it is up most of the time.
    if (monkey.OneIn(session.GetProgress().server.mode == ServerState::Mode::Up ? 1500 : 400))
        ChangeServer(session, monkey);
    session.GetProgress().restartWanted = monkey.OneIn(4000);
}

}  // namespace

void PlayAtRandom(Session& session, std::uint64_t seed, long taps) {
    Progress& progress = session.GetProgress();
    // Each start draws its own sequence and can still be played again: seed 1 gives 7919 at start
    // 0 and 7920 at start 1.
    Monkey monkey(seed * 7919 + static_cast<std::uint64_t>(progress.starts));
    std::deque<std::string> lastUsed;
    int tapsFromHome = 0;
    while (progress.taps < taps && progress.errors == 0 && !progress.restartWanted) {
        std::vector<ui::Control*> controls;
        // The condition fills the list anew at each look, so after the wait it holds what the last
        // look found, and is empty if the time ran out.
        session.WaitUntil([&] { return !(controls = screen::UsableControls()).empty(); }, kDeadEndSeconds);
        tapsFromHome = std::ranges::any_of(controls, IsHome) ? 0 : tapsFromHome + 1;
        if (controls.empty() || tapsFromHome > kDeadEndTaps) {
            session.ReportError("dead end; these can be used:\n" + screen::DescribeControls());
            break;
        }

        Read(session);
        ui::Control& control = monkey.Choose(controls);
        // The path is copied before the control is used, since using it may take it off the
        // screen.
        lastUsed.push_back(control.Path());
        if (lastUsed.size() > kTapsRemembered) lastUsed.pop_front();
        Use(session, monkey, control);
        Disturb(session, monkey);
    }
    if (progress.errors == 0) return;
    for (const std::string& path : lastUsed) std::cerr << "  after " << path << '\n';
}
