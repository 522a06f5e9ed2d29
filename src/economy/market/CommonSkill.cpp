@
namespace {

constexpr double kPayoutPerUnit = 2300;  // for a good that is not traded in this life

void StoreFreeGoods(const std::shared_ptr<GoodsData>& good, int units, bool ifShowHint) {
    Player& player = Player::Instance();
    const std::int64_t count = std::min<std::int64_t>(units, player.GetFreeRooms());
    if (count > 0) {
        player.BuyItemToPackForAppointment({.data = good, .count = count});
    } else if (ifShowHint) {
        QUEUE(Util::ToLanguageText("tx_code_packFullTip"));
    }
}

}  // namespace

void CommonSkill::AddShopItem(int goodID, int Num, bool ifShowHint) {
    if (GameDataController::itemMidDatas.contains(goodID)) {
        StoreFreeGoods(GameDataController::itemMidDatas.at(goodID), Num, ifShowHint);
        return;
    }
    const double payout = Num * kPayoutPerUnit;
    Player::Instance().money += payout;
    const GoodsData* good = GoodsDataDBModel::Instance().Get(goodID);
    if (good && std::exchange(GameDataController::Instance().tag_sellNotChooseGoods, false)) {
        QUEUE(Util::ToLanguageText("tx_code_NohaveSeal", good->GetName(), Util::NumFormat3(payout)));
    }
}

void CommonSkill::AddRoom(std::int64_t count, double price) {
    Player::Instance().BuyPackRoom(count, price);
    GameCtrl::instance->goodsPack->UpdatePackCount();
}

void CommonSkill::IncreseRollFereRate(float rate) {
    Player::Instance().rollNullFereRate -= rate / 100;
    // TODO(family): DateCtrl's nullFereBingoRateFact = nullFereBingoRateDaefault * rollNullFereRate
}
