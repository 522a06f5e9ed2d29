#pragma once

#include <cstdint>

struct HouseData;

// What living in a house does: a modifier while the player lives there, something every year, or something once.
class HouseSkill {
public:
    // Switches the skill of that house on or off.
    void ActImdSkill(const HouseData& house, bool tag_off);
    // The yearly skill of the current house, if it has one.
    void ActEachYearSkill() const;
    // The study makes a name for whoever sells paper at a profit while living there.
    void RecordProfitableSale(int goodsID, std::int64_t count);

private:
    void SwitchOn(const HouseData& house);

    const HouseData* active = nullptr;
    int record_house_1005 = 0;  // units of paper so sold
    bool tag_allowRoomDouble = true;
};
