/*
 * Init picks the running season, so seasons must be added before it. If none is found, the hooks
 * do nothing and the end value is 0.
 */
#include "seasons/DramaCtrl.h"

#include "foundation/player/GameDataController.h"
#include "seasons/DramaSeasonBase.h"

void DramaCtrl::Init() {
    curSeason = GameDataController::Instance().drama_season;
    const auto found = seasons.find(curSeason);
    if (found != seasons.end()) running = found->second;
}

void DramaCtrl::BeforeGameInit() {
    if (running) running->BeforeGameInit();
}

void DramaCtrl::AfterGameInit() {
    if (running) running->AfterGameInit();
}

void DramaCtrl::NextYear() {
    if (running) running->NextYear();
}

double DramaCtrl::GetEndValue() const {
    return running ? running->GetEndValue() : 0;
}
