#pragma once

#include <string>
#include <vector>

// The name of every panel's view, sorted: each .qml file outside the kit that the game's code names, as a class or in
// quotes. It is read from the sources, so it also holds what is only spawned in a corner that no run has come to.
const std::vector<std::string>& PanelCatalogue();
