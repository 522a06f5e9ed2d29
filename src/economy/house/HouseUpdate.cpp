/*
 * Lists the houses that can follow the current one and passes the player's choice on to HouseCtrl.
 * Init filters the current house's Sons through IsOffered and builds one item for each that
 * remains. An item fills its texts once, in its constructor, so a change in money or discount
 * shows only after Init has run again.
 */
#include "economy/house/HouseUpdate.h"

#include "economy/house/HouseCtrl.h"
#include "economy/house/HouseData.h"
#include "foundation/player/Player.h"
#include "foundation/util/CommonTools.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "seasons/DramaCtrl.h"
#include "seasons/scenarios/DramaSeason_S4.h"

namespace {

bool IsOffered(const HouseData& house) {
    // The ban list counts only while the season's flag is set; otherwise its houses are offered
    // like the rest.
    const bool banned = GameCtrl::instance->dramaCtrl->tag_s4_banHouse &&
                        std::ranges::count(DramaSeason_S4::arrInt_banHouse, house.ID) > 0;
    return !house.tag_hookLock && !banned;
}

}  // namespace

HouseUpGradeItem::HouseUpGradeItem(ui::Node* parent, std::string name, const HouseData& house)
    : Panel(parent, std::move(name)), houseData(house) {
    icon.SetSprite(Util::ToLanguageImg(house.iconName));
    txName.SetText(Util::ToLanguageText(house.name));
    txBranch.SetText(
        Util::ToLanguageText("tx_code_houseUpgradeMoney", CommonTools::NumToChinese(house.GetDiscountPrice())));
    txContent.SetText(
        Util::ToLanguageText("tx_code_houseMsgTemp2", house.fereLimit, house.childLimit, house.Reputation()));
    txSkill.SetText(house.GetSkillWord());
    // Money equal to the price is enough, as only a smaller sum greys the button.
    up_Btn.SetGrey(Player::Instance().money < house.GetDiscountPrice());
}

void HouseUpGradeItem::UpGrade() {
    GameCtrl::instance->houseCtrl->Upgrade(houseData, true);
}

void HouseUpdate::Init(const HouseData& current) {
    // Emptied first, or the items of an earlier opening would stay in the list.
    tfContent.Clear();
    for (const HouseData* house : current.Sons()) {
        if (IsOffered(*house)) tfContent.Add(*house);
    }
    SetActive(!tfContent.Empty());
    if (tfContent.Empty()) GameHintCtrl::instance->Tell(Util::ToLanguageText("tx_code_needUnlockHouse"));
}
