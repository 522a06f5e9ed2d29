/*
 * Runs one daily event on a single panel, from the question to the outcome. Init stores the event
 * and offers its answers; a click on either leads to Answer, which applies the choice, shifts the
 * deck's weights, and then draws an outcome in GetResult or ends the event. EndEvent hides the
 * panel and may call for another event at once. Init has to come before any click, because the
 * handlers read curData without a test.
 */
#include "life/events/DailyEventShow.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "family/dating/DateCtrl.h"
#include "family/spouses/FerePersonBase.h"
#include "foundation/player/Player.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "life/events/DailyEventCtrl.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "seasons/DramaCtrl.h"
#include "seasons/scenarios/DramaSeason_S2.h"

namespace {

// An answer without a text is not offered.
void OfferAnswer(ui::Button& button, ui::Text& effects, const DailyEventChooseAndResultBase& choice) {
    // Trimming comes before the test below, so a text of mere blanks hides the button too.
    const std::string text = choice.contentSelf.empty() ? "" : utf8::Trim(Util::ToLanguageText(choice.contentSelf));
    button.SetActive(!text.empty());
    button.SetText(text);
    // The outer trim removes the joining space when either part is empty.
    effects.SetText(
        utf8::Trim(utf8::Trim(choice.GetDefaultPropertyWord_Choice()) + " " + utf8::Trim(choice.GetSpecialWord())));
    effects.SetActive(!effects.GetText().empty());
}

void CheckFere2006Appear() {
    if (const auto& fox = DateCtrl::instance->ferePs_2006) fox->CheckAppearCondition();
}

void AddDramaS2Hint() {
    const DramaCtrl& scenario = *GameCtrl::instance->dramaCtrl;
    if (scenario.tag_s2_mustMeetDailyEvent) scenario.dramaSeason_S2->PlusSumLuck();
}

}  // namespace

DailyEventShow::DailyEventShow(ui::Node* parent, std::string name, DailyEventCtrl& ctrl)
    : Dialog(parent, std::move(name)), dailyEventCtrl(ctrl) {}

void DailyEventShow::Init(const DailyEventData& pData) {
    // Only the address is kept, so the event must outlive its time on the panel.
    curData = &pData;
    objChoose.SetActive(true);
    // EndEvent hides the whole panel but not its result half, so the last event's result has to be
    // hidden here.
    objResult.SetActive(false);
    imgEvent.SetSprite(Util::ToLanguageImg(pData.picture));
    txContent_event.SetText(Util::ToLanguageText(pData.content_event));
    OfferAnswer(btnYes, txContent_yesProperty, pData.yes.choice);
    OfferAnswer(btnNo, txContent_noProperty, pData.no.choice);
}

void DailyEventShow::Yes() {
    Answer(curData->yes);
}
void DailyEventShow::No() {
    Answer(curData->no);
}

void DailyEventShow::Answer(const DailyEventAnswer& answer) {
    GameHintCtrl& hints = *GameHintCtrl::instance;
    SoundCtrl::Play(SoundType::ChooseEvent);
    CheckFere2006Appear();

    // A breakdown refuses the answer, and its refusal is shown before the luck that the answer still brings.
    if (Player::Instance().moodState == MoodState::Boom) {
        hints.ShowMoodBoomTime();
        // This does not go through EndEvent, so an event still owed stays owed.
        SetActive(false);
        hints.ShowHintText();
        AddDramaS2Hint();
        return;
    }

    ActSkill(answer.choice);
    // False means that the cash did not suffice: the weights stay as they are and no outcome is
    // drawn.
    if (answer.choice.ActDefault_Choose()) {
        dailyEventCtrl.deck.ChangeWeight(answer.choice.dicRelateEventChangeRate);
        answer.tag_hasResult ? GetResult(answer) : EndEvent();
    } else {
        hints.ShowCashNotEnough();
        EndEvent();
    }
    AddDramaS2Hint();
    // A panel still open shows a result or a further event, and the queued hints then wait for
    // Close.
    if (!IsActive()) hints.ShowHintText();
}

void DailyEventShow::GetResult(const DailyEventAnswer& answer) {
    const bool isOne = static_cast<float>(Random::Range(0, 100)) <= answer.bingoRate;
    const DailyEventChooseAndResultBase& outcome = isOne ? answer.one : answer.two;
    // These changes come on top of those that the choice itself made in Answer.
    dailyEventCtrl.deck.ChangeWeight(outcome.dicRelateEventChangeRate);
    ActSkill(outcome);
    outcome.ActDefault_Result();

    txContent_resultTitlte.SetText(Util::ToLanguageText(isOne ? "tx_code_ResultOne" : "tx_code_ResultTwo"));
    // The rate shown is that of the outcome drawn: with a bingoRate of 70 the first shows 70, the
    // second 30.
    txContent_resltRate.SetText(
        Util::ToLanguageText("tx_code_ResultRateDaily", isOne ? answer.bingoRate : 100 - answer.bingoRate));
    txContent_result.SetText(Util::ToLanguageText(outcome.contentSelf));
    txContent_resultProperty.SetText(
        utf8::Trim(outcome.GetDefaultPropertyWord_Result() + "\n" + outcome.GetSpecialWord()));
    txContent_resultProperty.SetActive(!txContent_resultProperty.GetText().empty());
    objChoose.SetActive(false);
    objResult.SetActive(true);
}

void DailyEventShow::Close() {
    SoundCtrl::Play(SoundType::Close);
    EndEvent();
    GameHintCtrl::instance->ShowHintText();
}

void DailyEventShow::EndEvent() {
    // Hiding comes first, since the event started below may need this same panel.
    SetActive(false);
    int& owed = Player::Instance().finishedBanquetSkill_2003;
    if (owed <= 0) return;
    // Counted down before the next event starts, because that one ends here as well. With 2 owed,
    // this end leaves 1 and starts an event, whose end leaves 0 and starts the last.
    --owed;
    dailyEventCtrl.ActDailyEvent(true);
}

// The three skills change nothing: each logs the parameters of the event's first outcome.
void DailyEventShow::ActSkill(const DailyEventChooseAndResultBase& block) const {
    const auto parameter = [this](std::size_t index) {
        const auto& parameters = curData->yes.one.listStringToStruct;
        return index < parameters.size() ? parameters[index].value : std::string();
    };
    if (block.specialID == 1001) Log::Debug("特殊事件1001   参数：" + parameter(0));
    if (block.specialID == 1002) Log::Debug("特殊事件1002   参数：" + parameter(0) + "   " + parameter(1));
    if (block.specialID == 1003) Log::Debug("特殊事件1003   参数：" + parameter(0));
}
