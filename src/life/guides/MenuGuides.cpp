/*
 * Runs the guides of the main menu on top of GuideMask. The single-step ones point at a button and
 * close through the base IncreaseStep. Guid_Talent and Guid_Heirloom keep a curStep, which
 * IncreaseStep advances and a switch turns into the step on screen. The heirloom guide also waits
 * for the opened box to close, and gives up if no box was opened.
 */
#include "life/guides/MenuGuides.h"

#include "engine/PlayerPrefs.h"
#include "foundation/menu/MainCtrl.h"
#include "foundation/player/Global.h"
#include "heirlooms/collection/HeirloomShow.h"
#include "heirlooms/talents/TalentShow.h"

namespace {

using enum GuideStep::LeftBy;

// Needs enumerators without gaps, and must not be called on the last one, as no step follows it.
template <typename Step>
Step Next(Step step) {
    return static_cast<Step>(static_cast<int>(step) + 1);
}

HeirloomShow& Heirlooms() {
    return *MainCtrl::instance->heirloomShow;
}

ui::Node* FirstHeirloom() {
    const auto& items = Heirlooms().heirloomEquip.collection.listEquipItem;
    return items.Empty() ? nullptr : &items[0].btn;
}

// Closes the talent window, in which the feature was unlocked and which covers its button. The hand alone points at
// it: the screen is not darkened, though nothing else can be tapped.
GuideStep UncoverUnlocked(ui::Button& button) {
    MainCtrl::instance->talentShow->SetActive(false);
    // The button is captured by reference, so it must outlive the step.
    return {.textKey = "", .leftBy = Tap, .target = [&button] { return &button; }, .ifNeedBg = false};
}

}  // namespace

void StartGuidCtrl::BeginGuid() {
    ShowStep({"tx_guide_start", Tap, [] { return &MainCtrl::instance->btnStart; }}, {});
}

void Guid_Heirloom_Before::ActGuid() {
    ShowStep(UncoverUnlocked(MainCtrl::instance->btnHeirloom), {});
}

void Guid_Qualify::ActGuid() {
    ShowStep(UncoverUnlocked(MainCtrl::instance->btnQualify), {});
}

void Guid_Talent::ActGuid() {
    MainCtrl& main = *MainCtrl::instance;
    // Shows whatever curStep says and does not reset it, which is why IncreaseStep can call this
    // again to move on.
    switch (curStep) {
        case Guid_Talent_Step::Step1:
            return ShowStep({"", Tap, [&main] { return &main.btnTalent; }}, {});
        case Guid_Talent_Step::Step2:
            // The button may be null until the talent window has made it; until then the mask
            // offers its next button.
            return ShowStep({"tx_code_talentGuid_2", Tap, [&main] { return main.talentShow->btnForGuid.get(); }},
                            MenuPortrait());
        case Guid_Talent_Step::Done:
            closeGuid();
            Global::tag_talentGuid = false;
            // Kept in the preferences and saved at once, so that the end of this guide outlasts
            // the menu scene.
            PlayerPrefs::SetInt("talent_guid", 1);
            PlayerPrefs::Save();
            TalentShow::CheckRedPoint();
    }
}

void Guid_Talent::IncreaseStep() {
    curStep = Next(curStep);
    ActGuid();
}

void Guid_Heirloom::OnCreated() {
    // In Step3 the mask is hidden, so the closing of this animation is what leads to Step4. Boxes
    // opened at other times find another curStep and are ignored.
    Heirlooms().heirloomLottery.heirloomGetItemAni.closed.Subscribe(*this, [this] {
        if (curStep == Guid_Heirloom_Step::Step3) IncreaseStep();
    });
}

void Guid_Heirloom::ActGuid() {
    curStep = Guid_Heirloom_Step::Step1;
    ShowCurrentStep();
}

void Guid_Heirloom::IncreaseStep() {
    // The tap is told after the box's button has done its work, so an inactive animation means
    // that nothing was drawn. Waiting in Step3 would then never end, and the guide goes straight
    // to Done.
    const bool drawRefused =
        curStep == Guid_Heirloom_Step::Step2 && !Heirlooms().heirloomLottery.heirloomGetItemAni.IsActive();
    curStep = drawRefused ? Guid_Heirloom_Step::Done : Next(curStep);
    ShowCurrentStep();
}

void Guid_Heirloom::ShowCurrentStep() {
    using enum Guid_Heirloom_Step;
    HeirloomShow& show = Heirlooms();
    // Set on each step, so it is also lowered when a refused draw cuts the guide short.
    show.heirloomLottery.tag_guided = curStep != Done;

    const auto say = [this](GuideStep::LeftBy leftBy, std::function<ui::Node*()> target, bool ifNeedBg = true) {
        // The key follows the enumerator's number: Step2 reads tx_code_Guid_Heirloom_Step2.
        // Renumbering the steps would change their texts.
        const std::string key = Format("tx_code_Guid_Heirloom_Step{0}", static_cast<int>(curStep));
        ShowStep({key, leftBy, std::move(target), ifNeedBg}, MenuPortrait());
    };
    switch (curStep) {
        case Step1:
            return say(NextButton, {});
        case Step2:
            return say(Tap, [&show] { return &show.heirloomLottery.btnSilverBox; });
        case Step4:
            return say(Tap, [&show] { return &show.tabEquip; });
        case Step5:
            return say(Tap, FirstHeirloom);
        case Step6:
            return say(
                Tap, [&show] { return &show.heirloomEquip.heirloomEquipItemMsg.btnEquip; }, false);
        case Step7:
            // The slots are lifted to be seen, but a tap on them does not advance the guide, as
            // Lift subscribes for Tap steps alone.
            return say(NextButton, [&show] { return &show.heirloomEquip.grooves; });
        case Step3:  // the opening box has one button, and needs no pointing at
        case Done:
            return closeGuid();
    }
}
