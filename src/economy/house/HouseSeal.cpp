@
void HouseSeal::Show(double totalCost) {
    sealMoney_Text.SetText(Util::ToLanguageText("tx_code_houseSealMoney", NumConverFunTool::UnitConverMOB(totalCost)));
    SetActive(true);
}

void HouseSeal::SealHouse() {
    SetActive(false);
    GameCtrl::instance->houseCtrl->SealHouse();
}

CLOSE(HouseSeal)
