#pragma once

#include <cstdint>

#include "engine/Ui.h"

// The next plot for sale, with its price.
class Industry_Land_pf : public ui::Panel {
public:
    using Panel::Panel;

    // Prices the next plot; when there is none, this one removes itself.
    void RefeshUI();

private:
    void OnUpdate() override;
    void OnClickBuyLand();

    std::int64_t unlockPrice = 0;

    ui::Text unlockPrice_Text{this, "unlockPrice_Text"};
    ui::Button unlock_btn{this, "unlock_btn", [this] { OnClickBuyLand(); }};
};
