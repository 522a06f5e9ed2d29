/*
 * Asks before the house is sold: Show writes the sum it is given, and SealHouse closes the dialog
 * and leaves the sale to HouseCtrl.
 */
#include "economy/house/HouseSeal.h"

#include "economy/house/HouseCtrl.h"
#include "foundation/util/NumConverFunTool.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"

void HouseSeal::Show(double totalCost) {
    sealMoney_Text.SetText(Util::ToLanguageText("tx_code_houseSealMoney", NumConverFunTool::UnitConverMOB(totalCost)));
    SetActive(true);
}

void HouseSeal::SealHouse() {
    SetActive(false);
    GameCtrl::instance->houseCtrl->SealHouse();
}
