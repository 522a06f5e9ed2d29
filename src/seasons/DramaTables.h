#pragma once

#include <string>
#include <vector>

#include "foundation/player/Enums.h"
#include "foundation/tables/AbstractDBModel.h"

// A scenario's days, and the keys of its pictures and texts.
struct DramaSeasonData : AbstractEntity {
    bool IsOpenOn(Time_Day day) const;

    Drama_Season season = Drama_Season::None;
    std::vector<Time_Day> listDays;
    std::string beginBg, beginIcon, rankIcon;
    std::string dramaName, bgTx, banTx, specialDesTx, openTx, goalTx;
    std::string leaveEarlyTx, resultTitleTx;
    std::string resultTx_1;  // the good ending
    std::string resultTx_2;
};

class DramaSeasonDataDBModel : public AbstractDBModel<DramaSeasonDataDBModel, DramaSeasonData> {
public:
    static constexpr auto FileName = "Drama/DramaSeasonData.data";
    static DramaSeasonData MakeEntity(const GameDataTableParser& row);

    // Throws for a scenario that has no row.
    static const DramaSeasonData& Of(Drama_Season season);
};

// The deeds that S1's board may ask for: a salt field at full speed, a sale at a high price, a victory, a bank branch,
// a business of level 8, a divorce, a conception, a right answer in poetry, elation and a breakdown.
enum class DramaSeason_S1_Task {
    None,
    task1001,
    task1002,
    task1003,
    task1004,
    task1005,
    task1006,
    task1007,
    task1008,
    task1009,
    task1010
};

struct DramaSeasonData_S1 : AbstractEntity {
    DramaSeason_S1_Task taskType = DramaSeason_S1_Task::None;
    int requireCount = 0;
    std::string taskName, taskDes;
};

class DramaSeasonData_S1DBModel : public AbstractDBModel<DramaSeasonData_S1DBModel, DramaSeasonData_S1> {
public:
    static constexpr auto FileName = "Drama/DramaSeasonData_S1.data";
    static DramaSeasonData_S1 MakeEntity(const GameDataTableParser& row);
};

// S2: the bonus, in per cent, for a year's luck of at least `sumCurLuck`.
struct DramaSeasonData_S2 : AbstractEntity {
    float sumCurLuck = 0;
    double mul = 0;
};

class DramaSeasonData_S2DBModel : public AbstractDBModel<DramaSeasonData_S2DBModel, DramaSeasonData_S2> {
public:
    static constexpr auto FileName = "Drama/DramaSeasonData_S2.data";
    static DramaSeasonData_S2 MakeEntity(const GameDataTableParser& row);
};

// S4: multiplies a good's price factor.
struct DramaGoodData_S4 {
    int targetID = 0;
    double ifeValue = 1;
};

// S4: a year's news, with what it does to prices and what may follow it.
struct DramaSeasonData_S4_Events : AbstractEntity {
    struct Jump {
        int weight = 0;
        int targetID = 0;
    };

    // Draws the next event's id.
    int GetJumpID() const;

    bool tag_root = false;
    std::string des;
    std::vector<Jump> listEvent;  // those that have a weight
    std::vector<DramaGoodData_S4> listGood;
};

class DramaSeasonData_S4_EventsDBModel
    : public AbstractDBModel<DramaSeasonData_S4_EventsDBModel, DramaSeasonData_S4_Events> {
public:
    static constexpr auto FileName = "Drama/DramaSeasonData_S4_Events.data";
    static DramaSeasonData_S4_Events MakeEntity(const GameDataTableParser& row);
};

// S4: what hoarding a good does to prices.
struct DramaSeasonData_S4_Goods : AbstractEntity {
    int baseGoodID = 0;
    std::vector<DramaGoodData_S4> listGood;
};

class DramaSeasonData_S4_GoodsDBModel
    : public AbstractDBModel<DramaSeasonData_S4_GoodsDBModel, DramaSeasonData_S4_Goods> {
public:
    static constexpr auto FileName = "Drama/DramaSeasonData_S4_Goods.data";
    static DramaSeasonData_S4_Goods MakeEntity(const GameDataTableParser& row);
};

// The talent points for a scenario's end value.
double GetDramaReward(Drama_Season season, double value);
