/*
 * Sets both gauges before the text shows; while Married() is false, a count of 3 reads 2, then 3.
 */
#include "family/home/FereCombineTip.h"

#include "family/home/FereCtrl.h"
#include "family/spouses/FerePs_3007.h"

void FereCombineTip::Show(const HintEvent& e) {
    const int flowers = FereCtrl::GetFlowerCount();
    flowersBefore.SetValue(FerePs_3007::Married() ? flowers : flowers - 1);
    flowersAfter.SetValue(flowers);
    TextBox::Show(e.text);
}
