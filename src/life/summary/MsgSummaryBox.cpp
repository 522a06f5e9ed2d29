/*
 * Fills one row of the yearly summary from a line of any of three kinds. MsgSummaryBox::TakeLines
 * picks the overload by the line's type and sums what the rows return.
 */
#include "life/summary/MsgSummaryBox.h"

#include "family/children/ChildEntity.h"
#include "foundation/util/Util.h"

namespace {

// Spouse and child lines have these two fields but no common base, hence the template. A
// Reputation line with a value of 5 adds 0 to the total.
template <typename Line>
double MoneyOf(const Line& line) {
    return line.hintType == SummaryHintType::Money ? line.value : 0;
}

}  // namespace

double MsgSummaryItem::Show(const IncomeHintEvent& line) {
    icon.SetSprite(Util::ToLanguageImg(line.ImgName));
    txName.SetText(Util::ToLanguageText(line.income_name));
    txIncomeType.SetText(line.income_type);
    txProperty.SetText(line.textContent);
    // An income of exactly 0 leaves the text's tone alone.
    if (line.income != 0) txProperty.SetTone(line.income > 0 ? ui::Tone::Good : ui::Tone::Bad);
    return line.income;
}

double MsgSummaryItem::Show(const FereHintEvent& line) {
    icon.SetSprite(line.icon);
    txName.SetText(line.income_name);
    txProperty.SetText(line.textContent);
    return MoneyOf(line);
}

double MsgSummaryItem::Show(const ChildHintEvent& line) {
    icon.SetSprite(line.entity->GetSexIcon());
    txName.SetText(line.entity->GetShownName());
    txProperty.SetText(line.strWords);
    return MoneyOf(line);
}

MsgSummaryBox::MsgSummaryBox(ui::Node* parent, std::string name, std::string_view titleKey)
    : Panel(parent, std::move(name)) {
    txTitle.SetText(Util::ToLanguageText(titleKey));
    // Hidden until TakeLines finds lines, so a box that was never filled does not count as
    // content.
    SetActive(false);
}
