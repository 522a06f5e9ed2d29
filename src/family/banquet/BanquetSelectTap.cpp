#include "family/banquet/BanquetSelectTap.h"

#include "engine/Random.h"
#include "family/banquet/BanquetBtn.h"
#include "family/banquet/BanquetCtrl.h"
#include "family/banquet/BanquetSkill.h"
#include "family/spouses/FerePersonBase.h"
#include "foundation/player/Player.h"
#include "foundation/util/NumConverFunTool.h"
#include "foundation/util/Util.h"
#include "life/hints/GameHintCtrl.h"
#include "online/analytics/StatsSDKInit.h"
#include "online/analytics/Track.h"

void BanquetSelectTap::ShowMSG(BanquetBtn& seat) {
    curSelectBanquetBtn = &seat;
    const BanquetData& guest = *seat.GetGuest();
    img_Picture.SetSprite(guest.fere->GetIcon());
    text_Name.SetText(guest.fere->GetName());
    Text_Top.SetText(GetStr(guest.lobbyHeadDescribe, guest));
    Text_Decs.SetText(GetStr(guest.lobbyDescribe, guest));
    ShowCost();
    SetActive(true);
}

void BanquetSelectTap::OnClick_Negotiate() {
    SoundCtrl::Play(SoundType::Click);
    BanquetBtn& seat = *curSelectBanquetBtn;
    Player& player = Player::Instance();
    if (player.money < seat.GetLobbyCost()) {
        return GameHintCtrl::instance->ShowOnce(Util::ToLanguageText("tx_Code_PoetryNotEnoughMoney"));
    }
    player.money -= seat.GetLobbyCost();
    seat.Negotiate();
    if (Random::Range(0.0F, 1.0F) <= BanquetData::GetSuccessProbability(seat.m_BanquetType)) {
        Yes(*seat.GetGuest());
    } else {
        NO(*seat.GetGuest());
    }
}

void BanquetSelectTap::Yes(BanquetData& guest) {
    SetActive(false);
    StatsSDKInit::SendEvent("Banquet", ToText(guest.ID));
    Track::LifeEvent("Banquet", {{"result", true}});

    // The guest keeps the seat through the award: should it raise the banquet level, the news of the level names
    // the guest who leaves the lowest seat, and the seats have been dealt anew, so none is emptied after it.
    guest.tag_leave = true;
    const int level = BanquetCtrl::instance->ReturnLv();
    awards.ActSkill(guest);
    if (BanquetCtrl::instance->ReturnLv() == level) curSelectBanquetBtn->Seat(nullptr);

    // The success text names what the award gave, or the award's words for nothing. One with no room for a name
    // would tell of a gift that never came, so its words for nothing are told alone.
    const bool untold =
        awards.FoundNothing() && Util::ToLanguageText(guest.awardDescribe).find("{1}") == std::string::npos;
    const std::string& words = untold ? guest.skillWithoutItemDes : guest.awardDescribe;
    GameHintCtrl::instance->ShowBanquetAwardHint(GetStr(words, guest));
    GameHintCtrl::instance->ShowHintText();
}

void BanquetSelectTap::NO(const BanquetData& guest) {
    Track::LifeEvent("Banquet", {{"result", false}});
    GameHintCtrl::instance->ShowOnce(GetStr(guest.failureDescribe, guest));
    ShowCost();
}

void BanquetSelectTap::ShowCost() {
    text_LobbyCost.SetText(Util::ToLanguageText("tx_code_Banquet_TextThree") + "：" +
                           NumConverFunTool::UnitConverMOB(curSelectBanquetBtn->GetLobbyCost()));
}

std::string BanquetSelectTap::GetStr(const std::string& key, const BanquetData& guest) const {
    return Util::ToLanguageText(key, guest.fere->GetName(), awards.GetAwardName());
}
