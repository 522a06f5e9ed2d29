#pragma once

#include <cstdint>
#include <string>

#include "foundation/tables/AbstractDBModel.h"

// The talent points of a life that ends with at least this much. The rows rise.
struct OverTalentPData : AbstractEntity {
    double judgeValue = 0;
    std::int64_t point = 0;
};

class OverTalentPDataDBModel : public AbstractDBModel<OverTalentPDataDBModel, OverTalentPData> {
public:
    static constexpr auto FileName = "GameOver/OverTalentPData.data";
    static OverTalentPData MakeEntity(const GameDataTableParser& row) {
        return {.judgeValue = row.Double("judgeValue"), .point = row.Long("point")};
    }
};

// The reputation from which a remark is made of the dead.
struct Remark_Condition_data : AbstractEntity {
    int scope = 0;
};

class Remark_Condition_dataDBModel : public AbstractDBModel<Remark_Condition_dataDBModel, Remark_Condition_data> {
public:
    static constexpr auto FileName = "Remark/Remark_Condition_data.data";
    static Remark_Condition_data MakeEntity(const GameDataTableParser& row) { return {.scope = row.Int("scope")}; }

    // Fills GameDataController::Remark_Reputation_Datas.
    void Init();
};

// A remark by its code.
struct Remark_Content_data : AbstractEntity {
    std::string reputarion;
    std::string comment;  // a text key
};

class Remark_Content_dataDBModel : public AbstractDBModel<Remark_Content_dataDBModel, Remark_Content_data> {
public:
    static constexpr auto FileName = "Remark/Remark_Content_data.data";
    static Remark_Content_data MakeEntity(const GameDataTableParser& row) {
        return {.reputarion = row.Text("reputarion"), .comment = row.Text("comment")};
    }

    // Fills GameDataController::Remark_Content_Datas.
    void Init();
};
