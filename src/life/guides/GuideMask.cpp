/*
 * Shows one step and keeps its target lifted above the mask. FollowTarget runs when the step opens
 * and again every frame; it asks for the target anew and hands it to Lift, which moves the lifting
 * and the tap subscription from the old node to the new one.
 */
#include "life/guides/GuideMask.h"

#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"

void GuideMask::ShowStep(GuideStep step, std::string portrait) {
    // Lets go of the old target first. If the new step pointed at the same node, Lift would
    // otherwise return early and never subscribe to its taps.
    closeGuid();
    current = std::move(step);
    bg_Img.SetActive(current.ifNeedBg);
    fereImg.SetSprite(std::move(portrait));
    txWord.SetText(current.textKey.empty() ? "" : Util::ToLanguageText(current.textKey));
    btnNext.SetText(current.nextKey.empty() ? "" : Util::ToLanguageText(current.nextKey));
    FollowTarget();
    SetActive(true);
}

void GuideMask::closeGuid() {
    Lift(nullptr);
    SetActive(false);
}

std::string GuideMask::MenuPortrait() {
    const bool male = PlayerPrfsTools::PlayData.fereSex == Sex::Male;
    return Util::ToLanguageImg(male ? "fere_1001_male_head" : "fere_1001_female_head");
}

void GuideMask::FollowTarget() {
    Lift(current.target ? current.target() : nullptr);
    // Decided every frame, so the button comes and goes with the target.
    btnNext.SetActive(current.leftBy == GuideStep::LeftBy::NextButton || !lifted || !lifted->IsVisible());
}

void GuideMask::Lift(ui::Node* node) {
    if (lifted == node) return;
    if (lifted) lifted->SetLifted(false);
    if (auto* const control = dynamic_cast<ui::Control*>(lifted.get())) control->used.Unsubscribe(*this);

    lifted = node;
    if (!node) return;
    node->SetLifted(true);
    if (current.leftBy == GuideStep::LeftBy::Tap) {
        // The cast to a reference throws if the node is no control, so a Tap step must point at
        // one.
        dynamic_cast<ui::Control&>(*node).used.Subscribe(*this, [this] { IncreaseStep(); });
    }
}

void GuideMask::OnClickNext() {
    SoundCtrl::Play(SoundType::Click);
    IncreaseStep();
}
