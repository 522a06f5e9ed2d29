/*
 * Turns a talent's current value into changes on the one Player. The value and a hundredth of it
 * are worked out up front, and the row's id then picks a single effect. Some effects assign a
 * modifier, others add to or subtract from what is already there, so applying the same leaf twice
 * would count those twice.
 */
#include "heirlooms/talents/TalentSkill.h"

#include "economy/industry/IndustryCtrl.h"
#include "economy/market/CommonSkill.h"
#include "engine/Numbers.h"
#include "foundation/player/Player.h"
#include "heirlooms/talents/TalentData.h"
#include "life/game/GameCtrl.h"

namespace {
// The effects by the id of their row.
enum Effect {
    // Must match the ids in the talent table. The later names count up by one from here, so a name
    // inserted in the middle would shift the ids of those after it.
    AddMoney1001 = 1001,
    DiscountBuyLand1002,
    UpIndustryCloseReturnRate1003,
    IndustryIncomeMul1004,
    AddRoom1005,
    AddReputation1006,
    UpSealGoodPriceRate1007,
    UpDailyEventRate1008,
    UpMeetFereRate1009,
    DecreaseFereAnnoyMoney1010,
    DecreaseHousePrice1011,
    IncreaseChildGrowUp1012,
    UpGameblingRate1013,
    UpRateForGetTalentPoint1014,
    DelayRetired1015,
};
}  // namespace

void TalentSkill::ActSkill(const TalentData& leaf) {
    // A talent at level 0 has not been bought and changes nothing.
    if (leaf.curLevel == 0) return;
    Player& player = Player::Instance();
    const double value = leaf.CurrentValue();
    // For effects kept as fractions: a value of 15 becomes 0.15.
    const double share = value / 100;

    switch (leaf.ID) {
        case AddMoney1001:
            player.money += value;
            break;
        case DiscountBuyLand1002:
            player.discount_BuyLand_talent = share;
            // Without a game scene there is no land panel to refresh; the discount is set all the
            // same.
            if (GameCtrl::instance) GameCtrl::instance->industryCtrl->UpdateLandUI();
            break;
        case UpIndustryCloseReturnRate1003:
            player.industryCloseReturnRate += value;
            break;
        case IndustryIncomeMul1004:
            player.industryIncomeMul_talent = share;
            break;
        case AddRoom1005:
            CommonSkill::AddRoom(RoundToInt(value));
            break;
        case AddReputation1006:
            player.ChangeReputation(RoundToInt(value));
            break;
        case UpSealGoodPriceRate1007:
            player.sealItemUpRate = value;
            break;
        case UpDailyEventRate1008:
            player.adjTalent1008 = static_cast<float>(value);
            break;
        case UpMeetFereRate1009:
            CommonSkill::IncreseRollFereRate(static_cast<float>(value));
            break;
        case DecreaseFereAnnoyMoney1010:
            // Subtracted, so a value of 20 lowers this by 0.2.
            player.adjFereIncidentCostSub_talent -= share;
            break;
        case DecreaseHousePrice1011:
            player.discoun_house_talent = share;
            break;
        case IncreaseChildGrowUp1012:
            player.adjChildGrowUpRateMul += share;
            break;
        case UpGameblingRate1013:
            player.gamblingRate = static_cast<float>(value);
            break;
        case UpRateForGetTalentPoint1014:
            player.rateForTalentPoint_talent = share;
            break;
        case DelayRetired1015:
            player.AddMaxYear(RoundToInt(value));
            break;
        // A row with an id outside the enum has no effect.
        default:
            break;
    }
}
