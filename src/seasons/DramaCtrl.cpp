#include "seasons/DramaCtrl.h"

#include "foundation/player/GameDataController.h"
#include "seasons/DramaSeasonBase.h"

void DramaCtrl::Init() {
    curSeason = GameDataController::Instance().drama_season;
    const auto found = seasons.find(curSeason);
    if (found == seasons.end()) return;
    running = found->second;
    if (running->btnSeason) running->btnSeason->SetActive(true);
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
