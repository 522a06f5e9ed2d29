#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Ui.h"
#include "life/summary/SummaryLines.h"

// One line of the yearly summary: who, and what they brought.
class MsgSummaryItem : public ui::Panel {
public:
    using Panel::Panel;

    // Each shows its line, and returns the money that it adds to the year's total.
    double Show(const IncomeHintEvent& line);
    double Show(const FereHintEvent& line);
    double Show(const ChildHintEvent& line);

private:
    ui::Image icon{this, "icon"};
    ui::Text txName{this, "txName"};
    ui::Text txIncomeType{this, "txIncomeType"};
    ui::Text txProperty{this, "txProperty"};
};

// The lines of one kind under their heading. It is shown only when it has any.
class MsgSummaryBox : public ui::Panel {
public:
    MsgSummaryBox(ui::Node* parent, std::string name, std::string_view titleKey);

    // Shows the lines in place of last year's and empties their list. Returns their sum.
    template <typename Line>
    double TakeLines(std::vector<Line>& lines) {
        items.Clear();
        double allIncome = 0;
        for (const Line& line : lines) allIncome += items.Add().Show(line);
        SetActive(!lines.empty());
        lines.clear();
        return allIncome;
    }

private:
    ui::Text txTitle{this, "txTitle"};
    ui::List<MsgSummaryItem> items{this, "items"};
};
