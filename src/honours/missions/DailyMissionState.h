#pragma once

#include <array>

#include "engine/Singleton.h"
#include "foundation/profile/SaveRecords.h"
#include "honours/HonourIds.h"

// Every feature reports its events here, under an honour id. A report counts towards today's mission, which is saved,
// and towards the challenge of that id, which starts afresh with every life.
class DailyMissionState : public Singleton<DailyMissionState> {
public:
    // Reports. Each adds `addValue` when `isSetValue`, else 1.
    void DailyMissionExecute(int ID, double addValue = 0, bool isSetValue = false);
    void JudgeFinishedAchievement(int ID, double addValue, bool isSetValue);
    // A business stands at its highest level; the year's first profitable sale was made.
    void ReportIndustryAtTop(int industryID, int level_Max);
    void ReportProfitableSale(int goodsID, double count);

    // Clears the challenges' counters for a new life.
    void InitValueInGame();

    // Today's current mission (the last one once all are claimed), or HonourId::None.
    static int GetID();
    static int GetMissionCount();
    // How far a mission has come, over all the days on which it was drawn.
    static double GetSaveValue(int ID);

    // The business or good that a mission names and the other way round; 0 where there is none.
    static int GetIndustryID(int ID);
    static int GetGoodsID(int ID);
    static int GetIDOfIndustry(int IndustryID);
    static int GetIDOfGoodsID(int GoodsID);

private:
    void FinishedAchievement(int ID);

    std::array<double, kHonourSlots> values_Achievement{};
    std::array<bool, kHonourSlots> isShowAchievement{};  // reached in this life, and counted no further
};
