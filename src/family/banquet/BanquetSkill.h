#pragma once

#include <optional>
#include <string>

struct BanquetData;

// Grants the awards of the banquet's guests.
class BanquetSkill {
public:
    // Applies that guest's award to the life; an unknown `skillID` grants nothing.
    void ActSkill(const BanquetData& guest);
    // While it is, news of a banquet level waits for the news of the award.
    bool IsActing() const { return acting; }
    // What the last award gave, in a few words: a sum, a name, or none.
    std::string GetAwardName() const { return awardName.value_or(""); }
    bool FoundNothing() const { return !awardName; }

private:
    bool acting = false;
    std::optional<std::string> awardName;
};
