#include "economy/market/BuyPackRoom.h"

#include <algorithm>
#include <cmath>

#include "economy/market/CommonSkill.h"
#include "engine/Numbers.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Global.h"
#include "foundation/player/Player.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/NumConverFunTool.h"
#include "foundation/util/Util.h"
#include "life/hints/GameHintCtrl.h"
#include "shop/ads/ADManager.h"

namespace {

constexpr int kBlockSize = 100;
constexpr int kLastBlock = 99;  // it is one room short, so that buying ends at 9,999
constexpr double kFirstBlockPrice = 10'000;
constexpr int kFreeRooms = 20;

}  // namespace

RoomBlock::RoomBlock(std::int64_t capacity) : bought(static_cast<double>(capacity % kBlockSize)) {
    const std::int64_t number = capacity / kBlockSize;
    size = number == kLastBlock ? kBlockSize - 1 : kBlockSize;
    // Skills can carry the capacity beyond the last block; the price then stays as it was.
    price = std::ldexp(kFirstBlockPrice, static_cast<int>(std::min<std::int64_t>(number, kLastBlock)) - 1);
}

void BuyPackRoom::Show() {
    UpdateADState();
    block = RoomBlock(Player::Instance().item_MaxCount);
    slider_UI.SetWholeNumbers(true);
    // The slider covers what is left of the block, so that its knob starts at none more, as the field does; its value
    // still counts the rooms of the block already bought.
    slider_UI.SetRange(block.bought, block.size);
    Choose(0, 0);
    m_Hint_UI.SetText(Util::ToLanguageText("tx_code_defaultBuyPack"));  // the cost is told once a number is chosen
    txPrice.SetText(Util::ToLanguageText("tx_pack_roomPrice", NumConverFunTool::UnitConverMOB(block.price)));
    buy_Btn.SetGrey(Player::Instance().money < block.price);
    SetActive(true);
}

void BuyPackRoom::GrantFreeRooms() {
    SetActive(false);
    --GameDataController::getPackRoomTime;
    CommonSkill::AddRoom(kFreeRooms);
    GameHintCtrl::instance->Tell(Util::ToLanguageText("tx_code_addPackRoom", kFreeRooms));
}

void BuyPackRoom::UpdateADState() {
    const int left = GameDataController::getPackRoomTime;
    txLeftADTime.SetText(Util::ToLanguageText("tx_code_addPackroomLeftTime", left));
    freeRooms.SetActive(left > 0 && PlayerPrfsTools::PlayData.allRound != 0);
}

void BuyPackRoom::Choose(double rooms, double budget) {
    chosen = std::clamp(std::floor(std::min(rooms, budget / block.price)), 0.0, block.size - block.bought);
    m_Input_UI.SetText(ToText(RoundToInt(chosen)));
    slider_UI.SetValue(block.bought + chosen);
    m_Hint_UI.SetText(
        Util::ToLanguageText("tx_code_costBuyPack", NumConverFunTool::UnitConverMOB(chosen * block.price)));
}

void BuyPackRoom::OnEndEdit() {
    Choose(Util::ToDouble(m_Input_UI.GetText()), Player::Instance().GetTotalMoney());
}

void BuyPackRoom::sliderValueChangeEvent() {
    Choose(slider_UI.GetValue() - block.bought, Player::Instance().money);
}

void BuyPackRoom::OnClickBuy() {
    SetActive(false);
    const double cash = Player::Instance().money;
    GameHintCtrl& hints = *GameHintCtrl::instance;
    if (cash < block.price) {
        SoundCtrl::Play(SoundType::ClickFail);
        hints.ShowError(Util::ToLanguageText("tx_code_costPerPack", NumConverFunTool::UnitConverMOB(block.price)));
    } else if (cash < chosen * block.price) {
        SoundCtrl::Play(SoundType::ClickFail);
        hints.ShowCashNotEnough();
        hints.ShowHintText();
    } else {
        SoundCtrl::Play(SoundType::CostMoney);
        CommonSkill::AddRoom(RoundToLong(chosen), block.price);
        GameDataController::Instance().expandRoom += chosen;
    }
}

void BuyPackRoom::OnClickAD() {
    SoundCtrl::Play(SoundType::Click);
    ADManager::Instance().ShowADOnGetPackRoom();
}

void BuyPackRoom::GetADRewardFreeTicket() {
    m_StoreAndTicket.SpendTicket([this] {
        Global::tag_getPackRoomAD = false;  // a video left early is no longer owed
        GrantFreeRooms();
    });
}
