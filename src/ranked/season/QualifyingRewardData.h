#pragma once

#include "foundation/tables/AbstractDBModel.h"

// Where a new season puts a player. The id is a small level's, or that of a band of points at the top.
struct QualifyingRewardData : AbstractEntity {
    int dropID_normal = 0;  // a small level
};

class QualifyingRewardDataDBModel : public AbstractDBModel<QualifyingRewardDataDBModel, QualifyingRewardData> {
public:
    static constexpr auto FileName = "Qualify/QualifyingRewardData.data";
    static QualifyingRewardData MakeEntity(const GameDataTableParser& row) {
        return {.dropID_normal = row.Int("dropID_normal")};
    }
};
