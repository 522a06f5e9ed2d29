/*
 * Turns the skill ID of the player's current house into effects on the player. ActImdSkill sets
 * `active`, which the yearly skill and the paper record consult later, and writes the lasting
 * modifiers straight into Player. A skill ID that a switch does not list does nothing at that
 * moment, so a house whose skill is yearly passes through SwitchOn without effect.
 */
#include "economy/house/HouseSkill.h"

#include <algorithm>
#include <utility>

#include "economy/house/HouseData.h"
#include "economy/industry/IndustryCtrl.h"
#include "economy/market/CommonSkill.h"
#include "economy/market/GoodsData.h"
#include "engine/Numbers.h"
#include "family/children/ChildCtrl.h"
#include "foundation/player/Player.h"
#include "life/game/GameCtrl.h"

namespace {

// The skills, named for their houses.
enum Skill {
    // The values run on from 1001, so Study is 1005 and Palace 1014. The adjHouse_ and
    // record_house_ names carry the same numbers, and a name inserted in the middle would shift
    // all those after it.
    Cottage = 1001,
    Lodge,
    BrickHouse,
    PomegranateCourt,
    Study,
    ShopHouse,
    Courtyard,
    SquiresHall,
    Granary,
    WaterGarden,
    Manor,
    LaureatesHall,
    PrincesHall,
    Palace,
};

constexpr int recordLimit_house_1005 = 10'000;
constexpr int kPaperPerReputation = 10;

void Reset_Default(Player& player) {
    player.adjHouse_1001 = player.adjHouse_1002 = player.adjHouse_1006 = player.adjHouse_1007 = 0;
    player.adjHouse_1011 = player.adjHouse_1012 = 0;
    player.adjHouse_1004 = player.adjHouse_1010_0 = player.adjHouse_1010_1 = 0;
}

// Two entries in listFere and three children make 5; nothing is added for the player.
int FamilySize() {
    return static_cast<int>(Player::Instance().listFere.size() + GameCtrl::instance->childCtrl->allChild.size());
}

}  // namespace

// Switching off clears the modifiers of all houses, whichever one is passed. Switching on clears
// nothing, so the old house must be switched off before the new one is switched on. Only the
// address is kept, so the house must outlive its time in `active`.
void HouseSkill::ActImdSkill(const HouseData& house, bool tag_off) {
    active = tag_off ? nullptr : &house;
    tag_off ? Reset_Default(Player::Instance()) : SwitchOn(house);
}

void HouseSkill::SwitchOn(const HouseData& house) {
    Player& player = Player::Instance();
    const double value = house.SkillParam(0);
    const double share = value / 100;
    switch (house.skillID) {
        case Cottage:
            player.adjHouse_1001 = share;
            break;
        case Lodge:
            player.adjHouse_1002 = share;
            break;
        case PomegranateCourt:
            player.adjHouse_1004 = static_cast<float>(share);
            break;
        case ShopHouse:
            player.adjHouse_1006 = share;
            break;
        case Courtyard:
            player.adjHouse_1007 = share;
            break;
        case Manor:
            player.adjHouse_1011 = share;
            break;
        case LaureatesHall:
            // Stored as the plain number: 15 stays 15 here, where the Manor would store 0.15.
            player.adjHouse_1012 = value;
            break;
        case WaterGarden:
            player.adjHouse_1010_0 = static_cast<float>(value);
            player.adjHouse_1010_1 = static_cast<float>(house.SkillParam(1) / 100);
            break;
        case Palace:
            // The exchange clears the flag as it reads it, so moving in again adds no more room.
            if (std::exchange(tag_allowRoomDouble, false)) CommonSkill::AddRoom(player.item_MaxCount);
            break;
        default:
            break;
    }
}

void HouseSkill::ActEachYearSkill() const {
    if (!active) return;
    Player& player = Player::Instance();
    const int value = RoundToInt(active->SkillParam(0));
    switch (active->skillID) {
        case BrickHouse:
            return player.ChangeReputation(value);
        case SquiresHall:
            return player.ChangeReputation(value * IndustryCtrl::GetBuildingCount());
        case PrincesHall:
            return player.ChangeReputation(value * FamilySize());
        case Granary:
            return CommonSkill::AddRoom(value);
        default:
            return;
    }
}

void HouseSkill::RecordProfitableSale(int goodsID, std::int64_t count) {
    if (!active || active->skillID != Study || goodsID != GoodsId::Paper) return;
    // The study's reputation is withdrawn and given again for the new record, as two changes: at the floor of
    // reputation the withdrawal is lost, so the new record then counts whole.
    Player& player = Player::Instance();
    player.ChangeReputation(-(record_house_1005 / kPaperPerReputation));
    // With a record of 95, a sale of 10 withdraws 9 and gives 10 for the new 105: units short of a
    // ten stay in the record and count later. The sum is capped while still in 64 bits, so a huge
    // count cannot overflow the int.
    record_house_1005 = static_cast<int>(std::min<std::int64_t>(recordLimit_house_1005, record_house_1005 + count));
    player.ChangeReputation(record_house_1005 / kPaperPerReputation);
}
