#pragma once

#include <string>

#include "honours/HeirloomFace.h"

// One prize in large, out of a box or at a season's end. It is filled first and revealed later.
class PrizeDisplay : public ui::Panel {
public:
    using Panel::Panel;

    void Show(std::string picture, std::string caption);
    void ShowTalentPoints(int count);
    void ShowDiamonds(int count);
    void ShowHeirloom(const HeirloomData& kind);

    // With a flourish of coins; or plainly, at its full size.
    void Reveal();
    void ShowAtOnce();

private:
    ui::Image icon{this, "icon", ui::hidden};
    ui::Text txCaption{&icon, "txCaption"};
    HeirloomDisplay heirloom{this, "heirloom", ui::hidden};
    ui::Animator reveal{this, "reveal", {{"reveal", 0.9F}}};
};
