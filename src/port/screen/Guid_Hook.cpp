#include "port/screen/Guid_Hook.h"

#include "engine/Format.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/util/Util.h"

void Guid_Hook::BeginGuid(std::vector<ui::Node*> targets) {
    target_list = std::move(targets);
    stepNum = 0;
    ShowStep();
    SetActive(true);
}

void Guid_Hook::CheckContinue() {
    if (!IsActive()) return;
    if (stepNum > 0) target_list[stepNum - 1]->SetLifted(false);
    if (stepNum < target_list.size()) {
        target_list[stepNum++]->SetLifted(true);
        return ShowStep();
    }
    SetActive(false);
    PlayerPrfsTools::PlayData.tag_onHookGuid = true;
    PlayerPrfsTools::SaveUserData();
}

void Guid_Hook::ShowStep() {
    txStep.SetText(Util::ToLanguageText(Format("tx_port_guide_{0}", stepNum)));
    btnNext.SetActive(stepNum == 0);
}
