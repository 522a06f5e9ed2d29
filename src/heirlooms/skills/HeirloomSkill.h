#pragma once

// The skills of the heirlooms that are active in this life. None acts in the first life, or while a trial heirloom is
// on offer.
namespace HeirloomSkill {

// The ids of the skills that other features call.
inline constexpr int kEarlyAcquaintance = 1003;
inline constexpr int kFreeLand = 2003;
inline constexpr int kGrowingWarehouse = 3003;
inline constexpr int kChildsEncounter = 3004;
inline constexpr int kKeepAge = 4002;
inline constexpr int kFreeUpgrade = 4003;
inline constexpr int kDoublePrice = 4006;
inline constexpr int kHarmony = 4007;

// Applies the lasting skills, at the start of a life.
void ActEquipNotImdSkill();
// Applies a lasting skill that its feature asks for by itself.
void ActEquipNotImdSkill_independently(int ID);
// Fires an instant skill, and says whether it acted.
bool ActEquipImdSkill(int HeirloomID);
// Queues the heirloom's popup without acting.
void OnlyShowHint(int ID);

}  // namespace HeirloomSkill
