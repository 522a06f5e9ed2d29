#pragma once

#include <optional>
#include <string>

#include "engine/Ui.h"
#include "life/summary/MsgSummaryBox.h"

// The yearly summary: what investments, businesses, spouses and children brought, under a rain of coins.
class MsgSummaryCtrl : public ui::Dialog {
public:
    using Dialog::Dialog;

    // Takes this year's lines from the popup queue and opens, unless there are none. Returns whether it has.
    bool UpdateContent();
    // The ledger button: this year's summary again.
    void OnClickShow();

    ui::Button btnClose{this, "btnClose", [this] { OnClickClose(); }};

private:
    bool HasContent() const;
    void PlayRain();
    static ui::Animation Shower(std::string size);
    void OnClickClose();

    ui::Node listBox{this, "listBox"};
    MsgSummaryBox bbcBox{&listBox, "bbcBox", "tx_bbc_msgSummaryTitle"};
    MsgSummaryBox incomeBox{&listBox, "incomeBox", "tx_fere_msgSummaryTitle_income"};
    MsgSummaryBox fereBox{&listBox, "fereBox", "tx_fere_msgSummaryTitle_fere"};
    MsgSummaryBox childBox{&listBox, "childBox", "tx_child_title"};
    ui::Text all_Income_text{this, "all_Income_text"};
    // Coins that fall on the ledger's page, under its lines, as it opens: "Light", "Steady" or "Heavy".
    ui::Animator rain{this, "rain", {Shower("Light"), Shower("Steady"), Shower("Heavy")}};

    double allIncome = 0;
    std::optional<std::size_t> rainSize;  // that of the last year without a loss
};
