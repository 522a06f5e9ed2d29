/*
 * Gives ranked tests short ways to set the player's points, start a race and reach the ranked
 * singletons.
 */
#pragma once

#include "ranked/grade/QualifyCtrl.h"
#include "ranked/race/QualifyPKMsg.h"
#include "support/LifeTest.h"

// A player who has ranked play, with the doors of the shipped ladder.
class RankedTest : public LifeTest {
protected:
    static constexpr int kSilver = 120;
    static constexpr int kGold = 240;
    static constexpr int kKing = 1430;

    static QualifyCtrl& Standing() { return QualifyCtrl::Instance(); }
    static QualifyPKMsg& Race() { return *Game().qualifyPKMsg; }

    static void SetPoints(int points) {
        Standing().curIntegral = points;
        Standing().UpdateLocalQualifyingMsg();
    }

    // Points and the switch to ranked play come before StartLife, because the race is charged as
    // the life starts.
    void StartRace(int points) {
        SetPoints(points);
        Standing().SwitchQualify(true);
        StartLife();
    }
};
