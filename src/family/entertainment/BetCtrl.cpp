/*
 * Runs one bet after another in the same dialog. Show works out the stake and payout and offers
 * them; a tap takes the stake, draws the result and goes to Win or Lose. Both end in ShowResult,
 * which calls Show again for the next bet.
 */
#include "family/entertainment/BetCtrl.h"

#include "family/entertainment/EntertainBase.h"
#include "foundation/player/Player.h"
#include "foundation/util/NumConverFunTool.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "life/mood/MoodEventCtrl.h"
#include "online/analytics/StatsSDKInit.h"
#include "online/analytics/Track.h"
#include "seasons/DramaCtrl.h"

void BetCtrl::Show() {
    if (GameCtrl::instance->dramaCtrl->tag_s1_banBet) return GameHintCtrl::instance->TellBanned();
    const double stake = EntertainBase::Get().CalcuteBetCost(count);
    winValue = EntertainBase::Get().CalcuteBetWin(stake);
    win_text.SetText(NumConverFunTool::UnitConverMOB(winValue));
    // The payout is still worked out from the full stake when the bet itself is free.
    Offer(Player::Instance().isFinishedBanquetSkill_2002 ? 0 : stake, "code_bet_coent");
}

void BetCtrl::OnClickCost() {
    if (!Pay(SoundType::Click)) return;
    Player& player = Player::Instance();
    // Must be cleared before Win or Lose, because both lead back to Show, which would otherwise
    // offer the next bet free as well.
    player.isFinishedBanquetSkill_2002 = false;
    // Used up by this bet even if the draw would have won without it.
    const bool fixed = std::exchange(player.isFinishedBanquetSkill_5003, false);
    const bool won = EntertainBase::Get().CalcuteWhetherWin() || fixed;
    won ? Win() : Lose();
    StatsSDKInit::SendEvent("user_Bet");
    Track::LifeEvent("user_Bet", {{"result", won}});
}

void BetCtrl::Win() {
    Player& player = Player::Instance();
    player.money += winValue;
    // Net gain: a stake of 100 with a payout of 200 adds 100 here, and a free bet adds the full
    // 200.
    player.betMoney += winValue - costMoney;
    player.ChangeMood(MoodEventCtrl::fightChickenWin);
    allWinValue += winValue;
    SoundCtrl::Play(SoundType::BetWin);
    ShowResult(Util::ToLanguageText("tx_code_winbetTip", NumConverFunTool::UnitConverMOB(winValue)));
}

void BetCtrl::Lose() {
    Player::Instance().ChangeMood(MoodEventCtrl::fightChickenLose);
    SoundCtrl::Play(SoundType::Click);
    ShowResult(Util::ToLanguageText("tx_code_losebetTip"));
}

// The next bet is offered first, so that the result lies over it.
void BetCtrl::ShowResult(const std::string& result) {
    Show();
    GameHintCtrl::instance->ShowOnce(result);
}
