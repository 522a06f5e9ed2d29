#pragma once

#include <string>

#include "engine/App.h"
#include "engine/Ui.h"

// What a second copy of the game shows, in a window of its own, when another is already running on its data folder: a
// notice that names the folder. Closing it ends this copy. It touches nothing in the folder.
class AlreadyRunning : public ui::Dialog {
public:
    AlreadyRunning(ui::Node* parent, std::string name, const std::string& folder);

private:
    ui::Text txHint{this, "txHint"};
    ui::Button btnOK{this, "btnOK", [] { App::Quit(); }};
};
