/*
 * Fills the deck at the start of a life and later tries to start events from it. An attempt tests
 * the bans, then chance, draws from the section that fits the player's reputation, prepares the
 * panel and sets the flag that tells GameHintCtrl whether there is one to show.
 */
#include "life/events/DailyEventCtrl.h"

#include "engine/Random.h"
#include "foundation/player/Player.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "seasons/DramaCtrl.h"

void DailyEventCtrl::Init() {
    const bool partlyBanned = GameCtrl::instance->dramaCtrl->tag_s2_banPartOfDailyEvent;
    // Starts from an empty deck, so weights changed in the last life are gone.
    deck = {};
    for (const DailyEventData& event : DailyEventDataDBModel::Instance().GetList()) {
        if (!partlyBanned || !event.dramaS2Ban) deck.Add(event);
    }
}

void DailyEventCtrl::ActDailyEvent(bool tag_mustBingo) {
    const DramaCtrl& scenario = *GameCtrl::instance->dramaCtrl;
    if (PlayerPrfsTools::PlayData.tag_FirstTimeIn || scenario.BansDailyEvents()) return;
    // CheckHappen stands first because it also sets curSection. Behind the other tests it could be
    // skipped, and a forced event would be drawn from an old section.
    if (!CheckHappen() && !tag_mustBingo && !scenario.tag_s2_mustMeetDailyEvent) return;

    const DailyEventData* event = deck.Draw(curSection);
    GameHintCtrl::instance->tag_ShowDailyEvent = event != nullptr;
    if (event) dailyEventShow.Init(*event);
}

bool DailyEventCtrl::CheckHappen() {
    const Player& player = Player::Instance();
    const auto& rows = DailyEventTriggerDataDBModel::Instance().GetList();
    const auto band =
        std::ranges::find_if(rows, [&](const auto& row) { return row.triggerSection > player.GetReputation(); });
    curSection = band == rows.end() ? DailyEventSection::None : band->section;

    // Beyond the last bound the player's bonuses still count, but the section is None, for which
    // the deck holds no events.
    const float chance = (band == rows.end() ? 0 : band->triggerRate) +
                         static_cast<float>(player.adjDailyTriggerRate_fere2003) + player.adjTalent1008 +
                         player.adjHouse_1010_0;
    return static_cast<float>(Random::Range(0, 100)) < chance;
}
