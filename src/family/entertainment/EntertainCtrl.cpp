/*
 * Handles the tab of pastimes, from the tap on its button to the greeting on the first visit. The
 * constructor hooks the tab's button, so GameCtrl::instance must be set by then. A tap passes the
 * scenario's ban and then the breakdown check before the page opens. The money line is rewritten
 * on update while a game is running.
 */
#include "family/entertainment/EntertainCtrl.h"

#include "family/dating/DateCtrl.h"
#include "foundation/player/Global.h"
#include "foundation/player/Player.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/CommonTools.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "seasons/DramaCtrl.h"

EntertainCtrl::EntertainCtrl(ui::Node* parent, std::string name) : Panel(parent, std::move(name)) {
    GameCtrl::instance->SystemTab(TabType_Normal::Entertain).SetHandler([this] { OnClickEntertain(); });
}

void EntertainCtrl::Init() {
    GameCtrl::instance->dateCtrl->Init();
}

void EntertainCtrl::OnClickEntertain() {
    GameCtrl& game = *GameCtrl::instance;
    GameHintCtrl& hints = *GameHintCtrl::instance;
    if (game.dramaCtrl->BansEntertainment()) {
        hints.TellBanned();
    } else if (!hints.RefuseInBreakdown()) {
        SoundCtrl::Play(SoundType::SwitchTab);
        game.ShowPage(TabType_Normal::Entertain);
        // The order of the two tests matters: while the scenario suppresses the tip, the exchange
        // is not reached, and the greeting is kept for a later visit.
        if (!game.dramaCtrl->tag_ignoreEntertainTip && std::exchange(tag_firstIn, false)) GreetFirstVisit();
    }
}

void EntertainCtrl::GreetFirstVisit() {
    const auto nameAt = [this](BanquetType seat) {
        const BanquetData* const guest = m_SpendCtrl.m_BanquetCtrl.GetSeat(seat).GetGuest();
        // A seat may be empty, and the greeting then speaks of some guests instead of a name.
        return guest ? guest->fere->GetName() : Util::ToLanguageText("tx_banquet_someGuests");
    };
    SoundCtrl::Play(SoundType::Click);
    entertainmentHint_FirstIn.Show(Util::ToLanguageText("tx_code_entertainmentFirstIn", nameAt(BanquetType::SameLevel),
                                                        nameAt(BanquetType::HighLevel)));
}

void EntertainCtrl::ShowDateRedPoint() {
    if (PlayerPrfsTools::PlayData.tag_FirstTimeIn) return;
    GameCtrl::instance->SystemTab(TabType_Normal::Fere).objRedPoint.SetActive(true);
}

void EntertainCtrl::HideDateRedPoint() {
    GameCtrl::instance->SystemTab(TabType_Normal::Fere).objRedPoint.SetActive(false);
}

void EntertainCtrl::OnUpdate() {
    if (!Global::isGameStart) return;
    // Rewritten on each update, so code that changes the money need not tell this panel.
    money_text.SetText(Util::ToLanguageText("tx_code_MoneyTip", CommonTools::NumToChinese(Player::Instance().money)));
}
