/*
 * Works the screen as a player would: it looks at which controls can be used and taps one. Reach
 * is the centre, a loop that answers popups until the wanted control is free, and Tap, OpenPage
 * and ClearPopups rest on it. Try and Slide act at most once on what is usable now and report
 * whether they did.
 */
#include "Hands.h"

#include <map>
#include <stdexcept>

#include "../Session.h"
#include "support/Screen.h"

namespace {

// If every step only waited its 0.25 seconds, Reach would give up after 100 seconds.
constexpr int kMostSteps = 400;
constexpr int kMostTriesOfAnAnswer = 2;  // it may be refused for want of cash
constexpr double kPatienceSeconds = 0.25;

// What he says to the popups that ask something, best first. He watches no video and spends no diamond.
constexpr std::string_view kAnswers[] = {
    "fereBeginMarry/btnOK", "fereBeginMarry/card1",   "dailyEvent/btnYes",       "fereIncident/btnPacify",
    "bankRiskAsk/btnYes",   "childSetJobAsk/btnWork", "beforeGameOver/fere_btn", "beforeGameOver/btnDecline",
    "ensureGameOver/btnOK", "objBtn_GetAtOnce",       "settlement/btnReward",    "gameOver/Ok_Button"};

using Controls = std::vector<ui::Control*>;

ui::Control* FirstOf(const Controls& controls, std::string_view path, const ui::Node* panel = nullptr) {
    // An empty path matches nothing, so Reach can pass on an omitted second path or an unset
    // preference without a test.
    if (path.empty()) return nullptr;
    for (ui::Control* control : controls) {
        if ((!panel || panel->Contains(*control)) && screen::Matches(*control, path)) return control;
    }
    return nullptr;
}

// The answers form the outer loop, so their order decides and not that of the controls on screen.
ui::Button* Answer(const Controls& controls, std::map<const ui::Control*, int>& tries) {
    for (const std::string_view path : kAnswers) {
        for (ui::Control* control : controls) {
            // A control is tapped twice at most; from the third time on it is passed over, and a
            // later answer such as declining gets its turn.
            if (screen::Matches(*control, path) && tries[control]++ < kMostTriesOfAnAnswer)
                return dynamic_cast<ui::Button*>(control);
        }
    }
    return nullptr;
}

bool TapIfAny(Session& session, ui::Control* control) {
    if (control) session.Tap(dynamic_cast<ui::Button&>(*control));
    return control != nullptr;
}

}  // namespace

bool Hands::Reach(std::string_view path, std::string_view otherPath) {
    screen::WayOut wayOut;
    // Lives as long as one call, so each Reach gives every answer its full number of tries.
    std::map<const ui::Control*, int> tries;
    for (int step = 0; step < kMostSteps; ++step) {
        // Read anew in each step, because any tap may replace the controls.
        const Controls controls = screen::UsableControls();
        const bool inSight = !watched_.empty() && screen::FindVisible(watched_);
        // Counts only the change from hidden to visible: something seen in three steps running is
        // one sighting.
        if (inSight && !inSight_) ++sightings_;
        inSight_ = inSight;
        // The goals come before the answers, so a popup's own button can be the goal and is left
        // untapped for the caller.
        if (FirstOf(controls, path)) return true;
        if (FirstOf(controls, otherPath)) return false;
        if (TapIfAny(session_, FirstOf(controls, preferred_))) continue;
        // Known answers first, then a general way out, and a wait only if neither gave anything to
        // tap.
        if (!TapIfAny(session_, Answer(controls, tries)) && !TapIfAny(session_, wayOut.Next()))
            session_.Wait(kPatienceSeconds);
    }
    throw std::runtime_error(std::string(path) + " cannot be reached; these can be used:\n" +
                             screen::DescribeControls());
}

void Hands::Tap(std::string_view path) {
    Reach(path);
    Try(path);
}

void Hands::OpenPage(std::string_view tab) {
    ClearPopups();
    // The tab may be in the row that is not showing; the button below switches rows before the
    // second attempt.
    if (!Try(tab)) {
        Tap("game/objBBCBtn");
        Tap(tab);
    }
    ClearPopups();
}

bool Hands::Try(std::string_view path) {
    return TapIfAny(session_, FirstOf(screen::UsableControls(), path));
}

// The panel narrows the search when several rows hold a control of the same name.
bool Hands::Try(const ui::Node& panel, std::string_view path) {
    return TapIfAny(session_, FirstOf(screen::UsableControls(), path, &panel));
}

bool Hands::Slide(std::string_view path, double value) {
    auto* slider = dynamic_cast<ui::Slider*>(FirstOf(screen::UsableControls(), path));
    if (slider) session_.Slide(*slider, value);
    return slider != nullptr;
}
