/*
 * Shows either a picture with its caption or an heirloom, and hides the one when it fills the
 * other, so that the same panel can serve the next prize.
 */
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

void PrizeDisplay::ShowHeirloom(const HeirloomData& kind) {
    // The caption is a child of icon and disappears with it.
    icon.SetActive(false);
    heirloom.Show(HeirloomFace::Of(kind));
}

void PrizeDisplay::Reveal() {
    SetActive(true);
    reveal.Play("reveal");
}

void PrizeDisplay::ShowAtOnce() {
    // Ends a reveal that may still be running from an earlier prize.
    reveal.Stop();
    SetActive(true);
}
