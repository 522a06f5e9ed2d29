/*
 * Decides whether the current mood sets off an event, and holds what each event does.
 * CheckEventHappen finds the mood's band in the table and rolls; a hit passes a text and an effect
 * callback to GameHintCtrl, and the effect changes the player only when that callback runs. Each
 * table row covers the moods above the rows before it up to its own triggerSection, so the roll
 * and Striking both depend on the order of the rows.
 */
#include "life/mood/MoodEventCtrl.h"

#include <algorithm>

#include "engine/Random.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Player.h"
#include "foundation/tables/AbstractDBModel.h"
#include "foundation/util/NumConverFunTool.h"
#include "foundation/util/Util.h"
#include "life/hints/GameHintCtrl.h"
#include "online/analytics/StatsSDKInit.h"
#include "online/analytics/Track.h"
#include "seasons/scenarios/DramaSeason_S1.h"

namespace {

// Shared by the check, the announcement and the deduction, so that the three agree.
constexpr double kShareLost = 0.2;

// The chance of an event for a mood up to `triggerSection`.
struct MoodTriggerData : AbstractEntity {
    int triggerSection = 0;
    float triggerRate = 0;  // per cent
    int specialEventID = 0;
};

class MoodTriggerDataDBModel : public AbstractDBModel<MoodTriggerDataDBModel, MoodTriggerData> {
public:
    static constexpr auto FileName = "MoodEvent/MoodTriggerData.data";
    static MoodTriggerData MakeEntity(const GameDataTableParser& row) {
        return {.triggerSection = row.Int("triggerSection"),
                .triggerRate = row.Float("triggerRate"),
                .specialEventID = row.Int("specialEventID")};
    }
};

void Report(bool elated) {
    StatsSDKInit::SendEvent("user_ModEvent", elated ? "大喜" : "大悲");
    Track::LifeEvent("user_ModEvent", {{"result", elated}});
}

void DoStopAction3Years1001() {
    Player& player = Player::Instance();
    // While this state lasts, CheckEventHappen returns at once, so no second event can strike
    // during a breakdown.
    player.moodState = MoodState::Boom;
    player.moodRecoverTime = Player::moodRecoverTimeDefault;
    player.AddMoodCount();
    GameDataController::Instance().tag_triggerMoodDown = true;
}

void StopAction3Years1001() {
    GameHintCtrl::instance->ShowModEventHint(Util::ToLanguageText("tx_code_moodSpecial1001"), DoStopAction3Years1001,
                                             MoodEventCtrl::kBreakdownEvent, SoundType::LowMood);
    // The report and the season task count the event when it is announced, whether or not it is
    // accepted later.
    Report(false);
    DramaSeason_S1::ActSkill(DramaSeason_S1_Task::task1010);
}

void DoLoseMoney2001() {
    Player& player = Player::Instance();
    // A fifth of a debt is negative, and taking it off would shrink the debt: -100 would become
    // -80.
    if (player.money < 0) return;
    // Worked out from the cash at this moment, not from the sum announced: 1000 becomes 800.
    player.money -= kShareLost * player.money;
    player.SetMoodToTarget(Player::initMood);
    GameDataController::Instance().tag_triggerMoodUp = true;
}

void LoseMoney2001() {
    // False only for a debt. With no cash at all the event is still announced, with a loss of 0.
    if (kShareLost * Player::Instance().money >= 0) {
        GameHintCtrl::instance->ShowModEventHint(MoodEventCtrl::ElationText(), DoLoseMoney2001,
                                                 MoodEventCtrl::kLossEvent, SoundType::HighMood);
    }
    DramaSeason_S1::ActSkill(DramaSeason_S1_Task::task1009);
    Report(true);
}

}  // namespace

std::string MoodEventCtrl::ElationText() {
    // Held at zero so that a debt is never announced as a negative loss.
    const double loss = std::max(0.0, kShareLost * Player::Instance().money);
    return Util::ToLanguageText("tx_code_moodSpecial2001", NumConverFunTool::UnitConverMOB(loss));
}

// Reads the bands as the roll does. With rows up to 20 for the breakdown, up to 80 at rate 0 and
// up to 100 for the loss, gloom becomes 20 and elation 80 + 1 = 81.
MoodEventCtrl::StrikingMoods MoodEventCtrl::Striking() {
    StrikingMoods striking;
    int below = -1;  // the moods up to this belong to the rows before
    for (const MoodTriggerData& row : MoodTriggerDataDBModel::Instance().GetList()) {
        // A row that reaches no higher than an earlier one is never picked by the roll, and one
        // with a zero rate never strikes, so neither moves a mark.
        if (row.triggerSection > below && row.triggerRate > 0) {
            if (row.specialEventID == kBreakdownEvent) striking.gloom = std::max(striking.gloom, row.triggerSection);
            if (row.specialEventID == kLossEvent) striking.elation = std::min(striking.elation, below + 1);
        }
        below = std::max(below, row.triggerSection);
    }
    return striking;
}

void MoodEventCtrl::CheckEventHappen() {
    const Player& player = Player::Instance();
    if (player.moodState == MoodState::Boom) return;

    const auto& rows = MoodTriggerDataDBModel::Instance().GetList();
    // The first row that reaches the mood wins: with rows ending at 20 and 80, a mood of 20 takes
    // the first and 21 the second. A mood above the last row finds none and has no event.
    const auto band = std::ranges::find_if(rows, [&](const auto& row) { return row.triggerSection >= player.mood; });
    if (band == rows.end() || band->triggerRate == 0) return;
    // The player's adjustment shifts the band's rate. Zero rates have already left above, so an
    // adjustment cannot bring events to a calm band.
    if (static_cast<float>(Random::Range(0, 100)) > band->triggerRate + player.adjMoodEventRate) return;

    if (band->specialEventID == kBreakdownEvent) StopAction3Years1001();
    if (band->specialEventID == kLossEvent) LoseMoney2001();
}
