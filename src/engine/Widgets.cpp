/*
 * Carries the player's input to the handlers of the controls. Each input operation first asks
 * CanUse, then updates the control's state, and calls Notify last, so that a handler reads the new
 * state. Setters change only the Look.
 */
#include "engine/Widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/Utf8.h"

namespace ui {
namespace {

constexpr double kDoubleTapSeconds = 0.3;

}  // namespace

// A zero-width space after each "<" keeps it from opening a tag.
std::string Literal(std::string_view text) {
    return utf8::Replace(text, "<", "<\u200b");
}

void Gauge::SetRange(double from, double to) {
    Set(&Look::from, from);
    Set(&Look::to, to);
}

Control::Control(Node* parent, std::string name, Handler handler)
    : Widget(parent, std::move(name)), handler_(std::move(handler)) {}

Control::Control(Node* parent, std::string name, Hidden, Handler handler)
    : Widget(parent, std::move(name), hidden), handler_(std::move(handler)) {}

bool Control::CanUse() const {
    return IsInteractable() && engine::Runtime::Current().Sheets().IsReachable(*this);
}

void Control::Notify() const {
    const Handler handler = handler_;  // it may replace itself
    if (handler) Log::Guard(Path(), handler);
    // Raised even when there is no handler.
    used();
}

bool Button::Tap() {
    if (!CanUse()) return false;
    Notify();
    return true;
}

bool Toggle::Tap() {
    if (!CanUse()) return false;
    SetChecked(!IsChecked());
    Notify();
    return true;
}

bool DoubleTapArea::Tap() {
    if (!CanUse()) return false;
    // -1 means that no first tap is waiting. Taps at 1.0, 1.2 and 1.4 seconds notify once, at 1.2;
    // the third starts a new pair.
    const bool second = lastTap_ >= 0 && Time::RealTime() - lastTap_ <= kDoubleTapSeconds;
    lastTap_ = second ? -1 : Time::RealTime();
    if (second) Notify();
    return true;
}

void Slider::SetRange(double from, double to) {
    Set(&Look::from, from);
    // std::clamp needs a lower bound that is not above the upper one. SetValue then pulls the old
    // value into the new range: 0.5 becomes 1 when the range starts at 1.
    Set(&Look::to, std::max(from, to));
    SetValue(GetValue());
}

void Slider::SetValue(double value) {
    // NaN would pass through the clamp, and as it never equals itself, each call would mark the
    // widget as changed.
    if (std::isnan(value)) return;
    // Rounding comes before clamping, so a fractional end still holds: with a maximum of 2.5, a
    // rounded 3 becomes 2.5.
    Set(&Look::value, std::clamp(wholeNumbers_ ? Round(value) : value, GetLook().from, GetLook().to));
}

bool Slider::Slide(double value) {
    if (!CanUse()) return false;
    const double before = GetValue();
    SetValue(value);
    // Compared after rounding and clamping, so a push against the end of the range is accepted but
    // notifies nobody.
    if (GetValue() != before) Notify();
    return true;
}

bool InputField::Type(std::string_view text) {
    if (!CanUse()) return false;
    // The limit applies to typed text only; SetText stores what it is given.
    SetText(fit_ ? fit_(text, characterLimit_) : utf8::Substring(text, 0, characterLimit_));
    Notify();
    return true;
}

bool DragArea::Drag(double deltaX, double deltaY) {
    if (!CanUse()) return false;
    deltaX_ = deltaX;
    deltaY_ = deltaY;
    Notify();
    return true;
}

}  // namespace ui
