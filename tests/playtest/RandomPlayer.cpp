#include "RandomPlayer.h"

#include <random>

#include "Session.h"
#include "support/Screen.h"

namespace {

constexpr double kDeadEndSeconds = 60;
constexpr const char* kThingsToType[] = {"",     " ",         "0",  "1", "-5", "37", "1e9", "99999999999999999999",
                                         "阿福", "<b>李</b>", "{0}"};

// The player's own dice, so that his choices do not disturb the game's draws.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : generator_(seed) {}
    std::size_t Below(std::size_t count) { return generator_() % count; }
    bool OneIn(std::size_t count) { return Below(count) == 0; }

private:
    std::mt19937_64 generator_;
};

void Use(Session& session, Dice& dice, ui::Control& control) {
    if (auto* button = dynamic_cast<ui::Button*>(&control)) {
        session.Tap(*button);
    } else if (auto* slider = dynamic_cast<ui::Slider*>(&control)) {
        const ui::Look& look = slider->GetLook();
        session.Slide(*slider, look.from + (look.to - look.from) * static_cast<double>(dice.Below(5)) / 4);
    } else if (auto* field = dynamic_cast<ui::InputField*>(&control)) {
        session.Type(*field, kThingsToType[dice.Below(std::size(kThingsToType))]);
    } else if (auto* area = dynamic_cast<ui::DragArea*>(&control)) {
        session.Drag(*area, dice.OneIn(2) ? 80 : -80, 0);
    }
}

// Finds what no player should ever read.
void CheckTexts(Session& session) {
    for (const ui::Node* node : screen::VisibleNodes()) {
        const auto* text = dynamic_cast<const ui::Text*>(node);
        if (!text) continue;
        for (const char* fault : {"NaN", "Infinity", "tx_", "{1}"}) {
            if (text->GetText().find(fault) != std::string::npos)
                session.ReportError(node->Path() + " reads " + text->GetText());
        }
    }
}

}  // namespace

void PlayAtRandom(Session& session, std::uint64_t seed, long taps) {
    Progress& progress = session.GetProgress();
    Dice dice(seed * 7919 + static_cast<std::uint64_t>(progress.starts));
    while (progress.taps < taps && progress.errors == 0 && !progress.restartWanted) {
        std::vector<ui::Control*> controls;
        if (!session.WaitUntil([&] { return !(controls = screen::UsableControls()).empty(); }, kDeadEndSeconds)) {
            throw std::runtime_error("dead end: nothing can be used");
        }
        Use(session, dice, *controls[dice.Below(controls.size())]);
        CheckTexts(session);

        if (dice.OneIn(400)) {
            session.SetPaused(true);
            session.JumpClock(static_cast<double>(dice.Below(dice.OneIn(4) ? 200'000 : 600)));
            session.SetPaused(false);
        }
        progress.restartWanted = dice.OneIn(5000);
    }
}
