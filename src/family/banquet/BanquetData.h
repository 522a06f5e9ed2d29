#pragma once

#include <memory>
#include <string>

#include "foundation/tables/AbstractDBModel.h"

class FerePersonBase;

// The three seats: a guest one grade below the player's banquet level, one of that grade, one above.
enum class BanquetType { LowLevel, SameLevel, HighLevel };

// A banquet guest: a row of the table, or one life's copy of it. Words are text keys.
struct BanquetData : AbstractEntity {
    // The price of a lobby in that seat after so many refusals; `share` is added to 1.
    double GetLobbyCost(BanquetType seat, int lobbyCount, double share) const;
    static float GetSuccessProbability(BanquetType seat);

    int grade = 0;
    int fereID = 0;  // the character who plays the guest
    int skillID = 0;
    double cost = 0;
    double awardValue = 0;
    std::string awardDescribe;  // in all of these, {0} is the guest and {1} what the award gave
    std::string failureDescribe;
    std::string lobbyDescribe;
    std::string lobbyHeadDescribe;
    std::string skillWithoutItemDes;  // told instead when the award finds nothing to act on

    std::shared_ptr<FerePersonBase> fere;  // only in a life's copy
    bool tag_leave = false;                // won over in this life: the guest takes no other seat
};

class BanquetDataDBModel : public AbstractDBModel<BanquetDataDBModel, BanquetData> {
public:
    static constexpr auto FileName = "Banquet/BanquetData.data";
    static BanquetData MakeEntity(const GameDataTableParser& row);
};

// A banquet level and its band of reputation, both ends included.
struct BanquetValueData : AbstractEntity {
    int grade = 0;
    int minReputation = 0;
    int maxReputation = 0;
};

class BanquetValueDataDBModel : public AbstractDBModel<BanquetValueDataDBModel, BanquetValueData> {
public:
    static constexpr auto FileName = "Banquet/BanquetValueData.data";
    static BanquetValueData MakeEntity(const GameDataTableParser& row);

    // 0 outside every band.
    int GetLevel(int reputation);
};
