#include "life/game_over/GameOverGuide.h"

#include "life/hints/GameHintCtrl.h"

void GameOverGuide::Show(std::string_view textKey, ui::Node* target) {
    using enum GuideStep::LeftBy;
    constexpr bool lit = false;  // the epitaph and the award stay readable around the words
    GuideStep step{std::string(textKey), target ? Game : NextButton, {}, lit};
    if (target) step.target = [target = Handle<ui::Node>(target)] { return target.get(); };
    ShowStep(std::move(step), MenuPortrait());
}

void GameOverGuide::IncreaseStep() {
    closeGuid();
    GameHintCtrl::instance->ShowHintText();
}
