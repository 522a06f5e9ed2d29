#include "ranked/settlement/PrizeDisplay.h"

#include "foundation/util/Util.h"

void PrizeDisplay::Show(std::string picture, std::string caption) {
    heirloom.SetActive(false);
    icon.SetActive(true);
    icon.SetSprite(std::move(picture));
    txCaption.SetText(std::move(caption));
}

void PrizeDisplay::ShowTalentPoints(int count) {
    Show(Util::ToLanguageImg("icon_talent"), Util::ToLanguageText("tx_code_QualifyingRewardTalentPoint", count));
}

void PrizeDisplay::ShowDiamonds(int count) {
    Show(Util::ToLanguageImg("icon_diamond"), Util::ToLanguageText("tx_code_QualifyingRewardDiamond", count));
}

std::string PrizeDisplay::ShowHeirloom(int /*ID*/) {
    icon.SetActive(false);
    // TODO(heirlooms): show that heirloom's face, and return its name
    return {};
}

void PrizeDisplay::Reveal() {
    SetActive(true);
    reveal.Play("reveal");
}
