#pragma once

#include <string>

#include "engine/Node.h"

namespace ui {

// Names the view of a panel that has no class of its own, or shares its view with others:
// `ui::Dialog hint_UI{this, "hint_UI", ui::View{"CentreHint"}};`
struct View {
    std::string name;
};

// A node with a view: the .qml file named after its class, in which `panel.x` is the part named "x" anywhere below
// it, down to the next panel or list. A panel starts active; its parent's view places it with a Slot.
class Panel : public Node {
public:
    using Node::Node;
    Panel(Node* parent, std::string name, View view);

    bool IsScope() const override { return true; }
    virtual std::string ViewName() const;

private:
    std::string view_;
};

// A panel that the window itself draws, over the scene and over the sheets opened before it; no view places it.
// It starts hidden. Like any node it is visible only while its parent is, so one that may open over any page belongs
// to the scene's controller. Use the kinds below.
class Sheet : public Panel {
public:
    enum class Layer { Dialogs, Guide, Effects, System };

    Sheet(Node* parent, std::string name, View view = {});

    virtual Layer GetLayer() const = 0;
    virtual bool BlocksInput() const { return true; }

private:
    // Showing a sheet, even one that is showing, brings it to the front of its layer.
    void OnActivated() final;
};

// A popup or a full-screen window: nothing under it can be tapped.
class Dialog : public Sheet {
public:
    using Sheet::Sheet;
    Layer GetLayer() const override { return Layer::Dialogs; }
};

// A guide's dimmer: only its own controls and lifted nodes can be tapped. So that the player is never stuck, it steps
// aside while the top dialog holds no lifted node and either was opened after the mask or covers what is lifted.
class Mask : public Sheet {
public:
    using Sheet::Sheet;
    Layer GetLayer() const override { return Layer::Guide; }
};

// A decoration over everything, such as a rain of coins or a passing notice. Taps go through it.
class Effect : public Sheet {
public:
    using Sheet::Sheet;
    Layer GetLayer() const override { return Layer::Effects; }
    bool BlocksInput() const override { return false; }
};

// A loading screen or a video: it covers dialogs, guides and effects.
class Overlay : public Sheet {
public:
    using Sheet::Sheet;
    Layer GetLayer() const override { return Layer::System; }
};

// Refuses every tap while it is visible, as during an animation. It has no view.
class Blocker : public Overlay {
public:
    using Overlay::Overlay;
    std::string ViewName() const override { return {}; }
};

}  // namespace ui
