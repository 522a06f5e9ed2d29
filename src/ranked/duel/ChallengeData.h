#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/tables/AbstractDBModel.h"

// An opponent in the duel, who challenges one figure of the player's life.
struct ChallengeData : AbstractEntity {
    void InitRealValue();
    // Whether the player wins with that figure.
    bool DoChallenge(double playerValue) const;

    std::string name, desc, imghead;
    std::string type;               // which figure
    std::string typeDesc;           // its caption, shown as written
    std::int64_t min = 0, max = 0;  // the opponent's figure, in units
    int unit = 0;
    std::string condition;  // how the player's must compare with it, such as ">="
    std::int64_t realValue = 0;
};

class ChallengeDataDBModel : public AbstractDBModel<ChallengeDataDBModel, ChallengeData> {
public:
    static constexpr auto FileName = "Challenge/ChallengeData.data";
    static ChallengeData MakeEntity(const GameDataTableParser& row);

    // Draws up to that many different opponents and rolls their figures.
    std::vector<ChallengeData> GetFactList(std::size_t count);
};
