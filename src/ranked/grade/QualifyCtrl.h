#pragma once

#include "engine/Singleton.h"
#include "ranked/grade/LevelTables.h"

// The ranked standing and the season, which outlast the scenes, and whether the coming or current life is ranked.
class QualifyCtrl : public Singleton<QualifyCtrl> {
public:
    // At start-up: reads the settings and, unless ranked play is switched off, loads and links its tables.
    void Init();

    void SwitchQualify(bool onOrOff) { tag_qualifyMode = onOrOff; }

    // Loads the saved grade. One that names no level counts as the lowest until it is derived anew.
    void GetPlayerGrade();
    // Derives the level from the points and saves both. True for a promotion by exactly one level.
    bool UpdateLocalQualifyingMsg();

    int targetSeason = 1;       // the season now running, 1 to 3
    bool tag_testHide = false;  // ranked play is switched off
    bool tag_qualifyMode = false;

    const QualifyingSmallLevel* curLv = nullptr;  // null while ranked play is switched off
    int curIntegral = 0;                          // the points; below 0 only until the level is derived

private:
    static void RelateDifferentLv();
};
