#pragma once

#include <memory>
#include <string>

#include "engine/Widgets.h"

namespace engine {
class Runtime;
}
namespace platform {
class Bridge;
}

// The real views, drawn off screen, and a finger to use them with. Their animations follow the game's clock.
// Each kind of input throws if it does not arrive at the control it was aimed at.
class Pointer {
public:
    Pointer(engine::Runtime& runtime, int height);
    ~Pointer();

    // Brings the views up to date.
    void Draw();
    // The same, and paints what has changed at once.
    void Paint();
    // The processor's seconds that input has taken since this was last asked.
    double TakeInputSeconds();
    bool IsDrawn(ui::Node& node);
    // What the views show of the scene tree, as they stand; nothing is made for the asking.
    platform::Bridge& GetBridge();
    std::string Capture();
    void Save(const std::string& file);

    void Tap(ui::Control& control) { Drag(control, 0, 0); }
    void Drag(ui::Control& control, double deltaX, double deltaY);
    void Type(ui::InputField& field, const std::string& text);

private:
    struct Window;
    std::unique_ptr<Window> window_;
};
