#pragma once

#include <cstdint>
#include <functional>

#include "engine/Ui.h"

// A slider and a field that choose one whole amount between them. It is never negative nor above the most allowed.
class AmountPicker : public ui::Panel {
public:
    AmountPicker(ui::Node* parent, std::string name, std::function<void()> onChange = {});

    // How the amount was last set.
    enum class Change { Offered, Typed, Slid };

    // Offers 0 to `most`, and starts at `most`.
    void Offer(std::int64_t most);
    std::int64_t Amount() const;
    Change LastChange() const { return lastChange_; }

private:
    void OnEndEdit();
    void sliderValueChangeEvent();
    // Writes the amount into the field and tells the owner.
    void Changed();

    std::function<void()> onChange_;
    Change lastChange_ = Change::Offered;
    ui::InputField input_UI{this, "input_UI", [this] { OnEndEdit(); }};
    ui::Slider slider_UI{this, "slider_UI", [this] { sliderValueChangeEvent(); }};
};
