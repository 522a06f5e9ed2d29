#pragma once

#include <string>

#include "engine/Node.h"
#include "foundation/player/Enums.h"

class DramaCtrl;

// What the four scenarios share. Each is spawned on the DramaCtrl in every life, and its hooks run only in a life of
// its own season. Overrides of the two set-up hooks call these first.
class DramaSeasonBase : public ui::Node {
public:
    // The parent is the DramaCtrl.
    DramaSeasonBase(ui::Node* parent, std::string name, Drama_Season season);

    // Sets the rule flags, before any feature reads them.
    virtual void BeforeGameInit();
    // Sets the start values, after the features have set theirs.
    virtual void AfterGameInit();
    virtual void NextYear() {}

    ui::Node* btnSeason = nullptr;  // the season's button on the game screen, hidden until its life starts

protected:
    DramaCtrl* const dramaCtrl;
    std::string spAge;  // the picture key of an age badge of the season's own, if any
};
