/*
 * Keeps a slider and a text field on one amount: the slider holds the value, and the field is
 * rewritten from it after each change.
 */
#include "economy/market/AmountPicker.h"

#include "engine/Numbers.h"
#include "foundation/util/Util.h"

AmountPicker::AmountPicker(ui::Node* parent, std::string name, std::function<void()> onChange)
    : Panel(parent, std::move(name)), onChange_(std::move(onChange)) {
    slider_UI.SetWholeNumbers(true);
}

void AmountPicker::Offer(std::int64_t most) {
    slider_UI.SetRange(0, static_cast<double>(most));
    slider_UI.SetValue(static_cast<double>(most));
    // Set after the slider and before Changed, so that the owner's callback finds the right cause.
    lastChange_ = Change::Offered;
    Changed();
}

std::int64_t AmountPicker::Amount() const {
    return RoundToLong(slider_UI.GetValue());
}

void AmountPicker::OnEndEdit() {
    slider_UI.SetValue(Util::ToDouble(input_UI.GetText()));  // a cleared field reads 0
    lastChange_ = Change::Typed;
    Changed();
}

void AmountPicker::sliderValueChangeEvent() {
    lastChange_ = Change::Slid;
    Changed();
}

void AmountPicker::Changed() {
    // Replaces what was typed with the amount the slider accepted.
    input_UI.SetText(ToText(Amount()));
    if (onChange_) onChange_();
}
