#pragma once

#include "foundation/tables/AbstractDBModel.h"
#include "heirlooms/talents/TalentData.h"

// The talent table. It builds `TalentCtrl`'s tree and brings it in line with the profile.
class TalentDataDBModel : public AbstractDBModel<TalentDataDBModel, TalentData> {
public:
    static constexpr auto FileName = "Talent/TalentData.data";
    static TalentData MakeEntity(const GameDataTableParser& row);

    // Runs again whenever another profile has been loaded.
    void Init();

private:
    void ReturnPoint();
    static void MatchSaveData();
};
