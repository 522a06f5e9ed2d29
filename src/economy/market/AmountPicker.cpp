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
    sliderValueChangeEvent();
}

std::int64_t AmountPicker::Amount() const {
    return RoundToLong(slider_UI.GetValue());
}

void AmountPicker::OnEndEdit() {
    slider_UI.SetValue(Util::ToDouble(input_UI.GetText()));
    // A field that has just been cleared is left empty for the next digit.
    if (!input_UI.GetText().empty()) input_UI.SetText(ToText(Amount()));
    if (onChange_) onChange_();
}

void AmountPicker::sliderValueChangeEvent() {
    input_UI.SetText(ToText(Amount()));
    if (onChange_) onChange_();
}
