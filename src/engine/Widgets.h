#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Node.h"

namespace ui {

// What a colour means; the theme says what it is. Default leaves the colour to the view.
enum class Tone { Default, Good, Bad, Muted, Gold, Slate };

// All that a view can read of a widget. Each kind of widget uses a few of these.
struct Look {
    std::string text;
    std::string placeholder;
    std::string picture;  // a resource path
    std::string tint;     // "#RRGGBB", multiplied into the picture
    std::string state;
    std::vector<double> values;
    double value = 0;
    double from = 0;
    double to = 1;
    Tone tone = Tone::Default;
    bool enabled = true;
    bool checked = false;
    bool grey = false;
};

// Makes a typed name or a server's text safe to put into a Text: nothing in it is read as markup.
std::string Literal(std::string_view text);

// A node with something to show.
class Widget : public Node {
public:
    using Node::Node;
    const Look& GetLook() const { return look_; }
    void SetTone(Tone tone) { Set(&Look::tone, tone); }

protected:
    template <typename T>
    void Set(T Look::*field, T value) {
        if (look_.*field == value) return;
        look_.*field = std::move(value);
        MarkChanged();
    }

private:
    Look look_;
};

// A text, which may hold `<color=#RRGGBBAA>…</color>`, `<b>…</b>` and line breaks.
class Text : public Widget {
public:
    using Widget::Widget;
    void SetText(std::string text) { Set(&Look::text, std::move(text)); }
    const std::string& GetText() const { return GetLook().text; }
};

// A picture by its resource path; an empty path shows nothing.
class Image : public Widget {
public:
    using Widget::Widget;
    void SetSprite(std::string path) { Set(&Look::picture, std::move(path)); }
    const std::string& GetSprite() const { return GetLook().picture; }
    void SetGrey(bool grey) { Set(&Look::grey, grey); }
    void SetTint(std::string colour) { Set(&Look::tint, std::move(colour)); }
};

// A number for the view to draw as it likes: a bar (0 to 1 unless given a range), a count of stars, an angle.
class Gauge : public Widget {
public:
    using Widget::Widget;
    void SetValue(double value) { Set(&Look::value, value); }
    double GetValue() const { return GetLook().value; }
    void SetRange(double from, double to);
};

// A row of numbers, as for a chart.
class Series : public Widget {
public:
    using Widget::Widget;
    void SetValues(std::vector<double> values) { Set(&Look::values, std::move(values)); }
    const std::vector<double>& GetValues() const { return GetLook().values; }
};

// A widget that the player can use. Its input operations (Tap, Slide, Type, Drag) are called by the window and by
// tests; each returns false and does nothing when the control cannot be used now.
class Control : public Widget {
public:
    using Handler = std::function<void()>;

    Control(Node* parent, std::string name, Handler handler = {});
    Control(Node* parent, std::string name, Hidden, Handler handler = {});

    // Replaces what is called when the player taps or changes the control. Setters never call it.
    void SetHandler(Handler handler) { handler_ = std::move(handler); }
    void SetInteractable(bool interactable) { Set(&Look::enabled, interactable); }
    bool IsInteractable() const { return GetLook().enabled; }
    // Visible, interactable, and not covered by a dialog or a mask.
    bool CanUse() const;

    // Raised after the handler, for whoever watches the player use it.
    Event<> used;

protected:
    void Notify() const;

private:
    Handler handler_;
};

// Something to tap. Its label and picture are usually the view's; set them here only when a rule chooses them.
class Button : public Control {
public:
    using Control::Control;
    void SetText(std::string text) { Set(&Look::text, std::move(text)); }
    void SetSprite(std::string path) { Set(&Look::picture, std::move(path)); }
    void SetGrey(bool grey) { Set(&Look::grey, grey); }
    // Highlights it, as the current tab or the chosen item.
    void SetChecked(bool checked) { Set(&Look::checked, checked); }
    bool IsChecked() const { return GetLook().checked; }

    virtual bool Tap();
};

// A button that flips between checked and unchecked before its handler runs.
class Toggle : public Button {
public:
    using Button::Button;
    bool Tap() override;
};

// An area whose handler runs on the second of two quick taps.
class DoubleTapArea : public Button {
public:
    using Button::Button;
    bool Tap() override;

private:
    double lastTap_ = -1;
};

// Chooses a number in a range, 0 to 1 at first.
class Slider : public Control {
public:
    using Control::Control;
    void SetRange(double from, double to);
    void SetWholeNumbers(bool whole) { wholeNumbers_ = whole; }
    void SetValue(double value);
    double GetValue() const { return GetLook().value; }
    double GetMax() const { return GetLook().to; }

    bool Slide(double value);

private:
    bool wholeNumbers_ = false;
};

// One line of typed text. The handler runs on every change that the player makes.
class InputField : public Control {
public:
    using Control::Control;
    void SetText(std::string text) { Set(&Look::text, std::move(text)); }
    const std::string& GetText() const { return GetLook().text; }
    void SetPlaceholder(std::string text) { Set(&Look::placeholder, std::move(text)); }
    // How much of a typed text a field holds: so many code points, unless `fit` counts them otherwise.
    using Fit = std::string (*)(std::string_view text, std::size_t characters);
    void SetCharacterLimit(std::size_t limit, Fit fit = nullptr) {
        characterLimit_ = limit;
        fit_ = fit;
    }

    bool Type(std::string_view text);

private:
    std::size_t characterLimit_ = 64;
    Fit fit_ = nullptr;
};

// An area to swipe over. The handler runs when the finger lifts, and reads how far it moved (right and down).
class DragArea : public Control {
public:
    using Control::Control;
    double DeltaX() const { return deltaX_; }
    double DeltaY() const { return deltaY_; }

    bool Drag(double deltaX, double deltaY);

private:
    double deltaX_ = 0;
    double deltaY_ = 0;
};

}  // namespace ui
