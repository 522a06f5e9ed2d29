#include "life/game_over/GameOverGuide.h"

#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/util/Util.h"
#include "life/hints/GameHintCtrl.h"

namespace {

// The old keeper of the player's ledger, who is no spouse: at the end of the first life the player may have married
// anyone, or no one. A woman, or a man for a player who chose husbands, as with the spouses.
std::string LedgerKeeper() {
    const bool male = PlayerPrfsTools::PlayData.fereSex == Sex::Male;
    return Util::ToLanguageImg(male ? "guide_ledger_keeper_male_head" : "guide_ledger_keeper_female_head");
}

}  // namespace

void GameOverGuide::Show(std::string_view textKey, ui::Node* target) {
    using enum GuideStep::LeftBy;
    constexpr bool lit = false;  // the epitaph and the award stay readable around the words
    GuideStep step{std::string(textKey), target ? Game : NextButton, {}, lit};
    if (target) step.target = [target = Handle<ui::Node>(target)] { return target.get(); };
    ShowStep(std::move(step), LedgerKeeper());
}

void GameOverGuide::IncreaseStep() {
    closeGuid();
    GameHintCtrl::instance->ShowHintText();
}
