/*
 * Runs the wheel of income minutes. A click takes one use from the profile and starts Roll, which
 * draws the slot first and then turns the wheel to match, so the animation shows a result that is
 * already settled. The popup HookGetADIncome then offers the sum.
 */
#include "port/offers/Hook30ADAsk.h"

#include <cmath>
#include "engine/Format.h"
#include "engine/Random.h"

#include "foundation/player/GameDataController.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/util/Util.h"
#include "life/hints/MainHintCtrl.h"
#include "port/offers/IncomePopups.h"
#include "port/state/HookCtrl.h"

namespace {

struct WheelSlot {
    int minutes;
    int drawnBelow;  // of a draw from 0 to 99
    // The turns of the wheel, in degrees, that leave this slot under the pointer.
    int fromAngle;
    int toAngle;
};

// The bounds add up, so each chance is the gap to the bound before: 15, 30, 35 and 20 in 100. The
// last must stay at 100, or DrawSlot could find no slot to return.
constexpr WheelSlot kSlots[] = {{20, 15, 275, 320}, {30, 45, 170, 260}, {60, 80, 40, 160}, {120, 100, -30, 30}};
constexpr int kFullTurns = 3 * 360;
constexpr float kSpinSeconds = 4;
constexpr float kRestSeconds = 0.5F;

const WheelSlot& DrawSlot() {
    const int draw = Random::Range(0, 100);
    return *std::ranges::find_if(kSlots, [draw](const WheelSlot& slot) { return draw < slot.drawnBelow; });
}

}  // namespace

void Hook30ADAsk::UpdateUI() {
    txUses.SetText(
        Format("({0}/{1})", PlayerPrfsTools::PlayData.hook_Income_ADCount, GameDataController::hookADMaxCount));
}

void Hook30ADAsk::OnClickAD() {
    SoundCtrl::Play(SoundType::Click);
    LocalSelfJsonData& profile = PlayerPrfsTools::PlayData;
    if (profile.hook_Income_ADCount <= 0) {
        // 125 seconds are shown as 02 and 05.
        const std::string wait =
            Format("{0:00}分{1:00}秒", profile.hook_adTime_remain / 60, profile.hook_adTime_remain % 60);
        return MainHintCtrl::instance->Tell(Util::ToLanguageText("tx_code_hasntADCount", wait));
    }
    --profile.hook_Income_ADCount;
    UpdateUI();
    StartRoutine(Roll());
}

Routine Hook30ADAsk::Roll() {
    const WheelSlot slot = DrawSlot();
    // For the 60-minute slot the wheel turns 1080 degrees and 40 to 160 more.
    const int end = kFullTurns + Random::Range(slot.fromAngle, slot.toAngle);
    disableInput.SetActive(true);
    chosen.SetSprite({});
    SoundCtrl::Play(SoundType::Rotary);
    // Time runs evenly and the power slows the wheel: after half the time it has made about 94% of
    // its turn.
    co_await ui::Tween(kSpinSeconds, ui::Ease::Linear,
                       [this, end](double time) { angle.SetValue(end * (1 - std::pow(1 - time, 4))); });

    chosen.SetSprite(Util::ToLanguageImg(Format("port_wheel_{0}", slot.minutes)));
    co_await Seconds(kRestSeconds);
    disableInput.SetActive(false);
    HookGetADIncome::instance->Init(HookCtrl::Instance().IncomeOfMinutes(slot.minutes), slot.minutes);
}
