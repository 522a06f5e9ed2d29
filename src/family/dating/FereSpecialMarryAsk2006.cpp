/*
 * Puts the price of five years to the player and hands the outcome back to the detail dialog it
 * was built with, as a marriage or as a rejection.
 */
#include "family/dating/FereSpecialMarryAsk2006.h"

#include "family/dating/DateFereMsg.h"
#include "family/spouses/FerePersonBase.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Player.h"
#include "foundation/sound/SoundCtrl.h"
#include "life/game/GameCtrl.h"

namespace {
constexpr int kYearsAsked = 5;
}

FereSpecialMarryAsk2006::FereSpecialMarryAsk2006(ui::Node* parent, std::string name, DateFereMsg& detail)
    : Dialog(parent, std::move(name)), dateFereMsg(detail) {}

void FereSpecialMarryAsk2006::Show(const FerePersonBase& fox) {
    icon.SetSprite(fox.GetIcon());
    SetActive(true);
}

void FereSpecialMarryAsk2006::Accept() {
    Player& player = Player::Instance();
    SetActive(false);
    // With year_Max at 80, a year of 75 leaves 5 and passes, bringing year_Max down to 75; a year
    // of 76 leaves 4 and ends as a rejection.
    if (player.year_Max - GameDataController::year < kYearsAsked) {
        dateFereMsg.ShowReject();
        return;
    }
    SoundCtrl::Play(SoundType::Click);
    player.year_Max -= kYearsAsked;
    GameCtrl::instance->UpdateUI_Age();
    dateFereMsg.ActMarry();
}

void FereSpecialMarryAsk2006::Reject() {
    SoundCtrl::Play(SoundType::Close);
    SetActive(false);
    dateFereMsg.ShowReject();
}
