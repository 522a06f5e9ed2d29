#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace ui {
class Node;
}

// The running program and the machine around it.
namespace App {

// "major.minor.patch"
std::string Version();
// The read-only folder of tables, pictures and clips, and the folder of this player's files.
const std::string& DataPath();
const std::string& SavePath();

void OpenUrl(const std::string& url);
void KeepAwake(bool awake);
// The window as a PNG file's bytes; empty when there is none.
std::string CaptureScreen();
void Quit();

// Whether that server can be reached at all: always on loopback, otherwise when the machine is online.
bool IsReachable(std::string_view url);

// Runs the action on the main thread, at the start of the next frame. Any thread may call this.
void Post(std::function<void()> action);

}  // namespace App

// One scene is up at a time. A switch happens at the end of a frame.
namespace Scenes {

struct Loading {
    float progress = 0;  // stays at 0.9 while the switch is held back
    bool allowSwitch = true;
};

std::shared_ptr<Loading> LoadAsync(const std::string& name);
void Load(const std::string& name);

// Spawn here what must survive scene loads.
ui::Node& Persistent();

}  // namespace Scenes
