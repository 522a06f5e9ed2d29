#pragma once

#include <cstdint>

#include "engine/Ui.h"
#include "foundation/widgets/CloseButton.h"

// Asks before the next plot is bought, or says how much is lacking, or that no business could use it.
class Industry_BuyLand : public ui::Dialog {
public:
    using Dialog::Dialog;
    void Init(std::int64_t price);

private:
    void OnClickBuyLand();

    std::int64_t costMoney = 0;

    ui::Text txContent{this, "txContent"};
    ui::Button btnBuy{this, "btnBuy", [this] { OnClickBuyLand(); }};
    CloseButton btnClose{this};
};
