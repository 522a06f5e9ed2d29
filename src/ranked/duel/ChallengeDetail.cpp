/*
 * Shows one comparison of the duel and decides it. DoChallenge fixes both sides and clears the
 * last verdict, ShowValueChange counts the two figures up, UpdateResult judges them and
 * TryShowWinningStreak adds the streak. The order matters, because the later steps work on the
 * data and player_Value that DoChallenge stored.
 */
#include "ranked/duel/ChallengeDetail.h"

#include <cmath>

#include "family/children/ChildCtrl.h"
#include "foundation/player/Player.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/util/NumConverFunTool.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"

namespace {

// About 0.57 seconds. The count starts 0.7 seconds into DoChallengeAni and so ends near 1.27,
// before the verdict at 1.4.
constexpr float kCountSeconds = 1 / 1.75F;

}  // namespace

// The words must match the type column of the opponents' table exactly. The family count reads the
// children from the game scene, so GameCtrl::instance must be set.
double ChallengeDetail::GetPlayerValue(std::string_view type) {
    Player& player = Player::Instance();
    if (type == "reputation") return player.reputation;
    if (type == "industrySeal") return player.industrySeal;
    if (type == "shopSeal") return player.shopSeal;
    if (type == "salinaSeal") return player.salinaSeal;
    if (type == "bankSeal") return player.bankSeal;
    if (type == "familyCount")
        return static_cast<double>(player.listFere.size() + GameCtrl::instance->childCtrl->allChild.size());
    if (type == "entertainCount") return player.entertainCount;
    if (type == "totalMoney") return player.GetTotalMoney();
    if (type == "packCount") return static_cast<double>(player.item_MaxCount);
    if (type == "betMoney") return player.betMoney;
    return -1;
}

void ChallengeDetail::DoChallenge(const ChallengeData& opponent) {
    data = opponent;
    // Read once, so that the count and the verdict use the same figure even if the player's
    // changes meanwhile.
    player_Value = GetPlayerValue(data.type);
    target_Name.SetText(Util::ToLanguageText(data.name));
    target_Img.SetSprite(Util::ToLanguageImg(data.imghead));
    Text_Desc.SetText(Util::ToLanguageText(data.desc));
    txType.SetText(data.typeDesc);
    my_Name.SetText(ui::Literal(PlayerPrfsTools::PlayData.name));
    for (ui::Text* value : {&my_Value, &target_Value}) value->SetText(Util::ToLanguageText("tx_code_Unknown"));
    // An empty sprite removes the verdict of the previous comparison.
    for (ui::Image* result : {&my_Result, &target_Result}) result->SetSprite({});
    my_SuccessCount.SetActive(false);
    SetActive(true);
}

void ChallengeDetail::ShowValueChange() {
    StartRoutine(ui::Tween(kCountSeconds, ui::Ease::Linear, [this](double done) {
        // Truncation keeps the running figures whole: 250 at a quarter of the way shows 62, not
        // 62.5.
        my_Value.SetText(NumConverFunTool::UnitConverMOB(std::trunc(player_Value * done)));
        target_Value.SetText(NumConverFunTool::UnitConverMOB(std::trunc(static_cast<double>(data.realValue) * done)));
    }));
}

void ChallengeDetail::UpdateResult() {
    // Until this line isWin still holds the previous result, so IsWin is current only after this
    // step.
    isWin = data.DoChallenge(player_Value);
    (isWin ? my_Result : target_Result).SetSprite(Util::ToLanguageImg("duel_won"));
    (isWin ? target_Result : my_Result).SetSprite(Util::ToLanguageImg("duel_lost"));
}

void ChallengeDetail::TryShowWinningStreak(int successCount) {
    // A streak begins at two wins. After a loss successCount keeps its value, perhaps 3, so isWin
    // has to be asked too.
    my_SuccessCount.SetActive(isWin && successCount > 1);
    my_SuccessCount.SetText(Util::ToLanguageText("tx_duel_streak", successCount));
}
