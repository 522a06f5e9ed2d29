/*
 * Steps the guide from its greeting through its targets and stores in the profile that it was
 * finished.
 */
#include "port/screen/Guid_Hook.h"

#include "engine/Format.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "life/hints/MainHintCtrl.h"

void Guid_Hook::BeginGuid(const std::vector<ui::Node*>& targets) {
    target_list.assign(targets.begin(), targets.end());
    stepNum = 0;
    ShowCurrentStep();
}

// Ordinary upgrades call this too, so it does nothing while no guide is shown. With four targets
// the first four calls show steps 1 to 4, and the fifth closes the guide and saves.
void Guid_Hook::CheckContinue() {
    if (!IsActive()) return;
    if (++stepNum <= target_list.size()) return ShowCurrentStep();
    closeGuid();
    PlayerPrfsTools::PlayData.tag_onHookGuid = true;
    PlayerPrfsTools::SaveUserData();
}

// Leaves tag_onHookGuid unset, which is why HookCtrl::Init begins the guide again.
void Guid_Hook::CloseIntrduce() {
    closeGuid();
    // The port stands in the main menu, so what waited for the guide waits in the menu's queue.
    if (MainHintCtrl::instance) MainHintCtrl::instance->ShowHintText();
    SoundCtrl::Play(SoundType::Close);
}

void Guid_Hook::ShowCurrentStep() {
    using enum GuideStep::LeftBy;
    GuideStep step{Format("tx_port_guide_{0}", stepNum)};
    if (stepNum == 0) {
        step.nextKey = "tx_port_setSail";
    } else {
        step.leftBy = Game;
        step.target = [target = target_list[stepNum - 1]] { return target.get(); };
    }
    ShowStep(std::move(step), Util::ToLanguageImg("port_boatman"));
}
