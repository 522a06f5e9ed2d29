#pragma once

#include <string>

#include "engine/App.h"
#include "engine/Ui.h"

// What a second copy of the game shows, in a window of its own, when another is already running on its data folder:
// the game's backdrop and a notice that names the folder. Closing the notice ends this copy. It touches nothing in
// the folder.
class AlreadyRunning : public ui::Panel {
public:
    AlreadyRunning(ui::Node* parent, std::string name, const std::string& folder);

private:
    ui::Dialog objAlreadyRunning{this, "objAlreadyRunning", ui::View{"AlreadyRunningNotice"}};
    ui::Text txNotice{&objAlreadyRunning, "txNotice"};
    ui::Button btnOK{&objAlreadyRunning, "btnOK", [] { App::Quit(); }};
};
