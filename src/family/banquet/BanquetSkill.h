#pragma once

#include <string>

struct BanquetData;

// Grants the awards of the banquet's guests.
class BanquetSkill {
public:
    // Applies that guest's award to the life; an unknown `skillID` grants nothing.
    void ActSkill(const BanquetData& guest);
    // While it is, news of a banquet level waits for the news of the award.
    bool IsActing() const { return acting; }
    // What the last award gave, in a few words: a sum, a name, none, or the award's own words for nothing.
    const std::string& GetAwardName() const { return awardName; }
    bool FoundNothing() const { return foundNothing; }

private:
    bool acting = false;
    bool foundNothing = false;
    std::string awardName;
};
