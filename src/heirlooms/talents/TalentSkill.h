#pragma once

struct TalentData;

// What each talent does to a life.
namespace TalentSkill {
// Applies the leaf's effect at its current level. The life's modifiers must be at their neutral values before.
void ActSkill(const TalentData& leaf);
}  // namespace TalentSkill
