#pragma once

#include <deque>
#include <string>

#include "engine/Services.h"
#include "engine/Ui.h"

// Tells the player, in whichever scene is showing, when saves begin to fail and why, and when they work again: once
// each, however many saves fail between. Meanwhile the store holds what the game set, and every save tries it again.
class SaveNotice : public ui::Node {
public:
    using Node::Node;

private:
    void OnUpdate() override;
    void ShowNext();

    static inline engine::StoreFault told = engine::StoreFault::None;  // what the player last heard, in any scene
    std::deque<std::string> waiting;

    ui::Dialog objSaveNotice{this, "objSaveNotice", ui::View{"MainHintBox"}};
    ui::Text txHint{&objSaveNotice, "txHint"};
    ui::Button btnOK{&objSaveNotice, "btnOK", [this] { ShowNext(); }};
};
