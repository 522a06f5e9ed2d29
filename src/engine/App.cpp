/*
 * Offers the machine and the scenes to the game as plain functions. They reach both through the
 * current engine runtime, which must therefore be up before they are used.
 */
#include "engine/App.h"

#include <algorithm>

#include "engine/Runtime.h"

namespace {

const engine::Services& Platform() {
    return engine::Runtime::Current().Platform();
}

// Judges the text alone, without a lookup: localhost:8080/x is cut to localhost. The bracketed
// IPv6 form is tested before the cut, which would stop at its first colon.
bool IsLoopback(std::string_view url) {
    if (const auto scheme = url.find("://"); scheme != std::string_view::npos) url.remove_prefix(scheme + 3);
    if (url.starts_with("[::1]")) return true;
    const std::string_view host = url.substr(0, url.find_first_of(":/"));
    // The test for digits and dots keeps out a host name that merely begins with 127.
    return host == "localhost" || (host.starts_with("127.") && host.find_first_not_of("0123456789.") == host.npos);
}

}  // namespace

namespace App {

std::string Version() {
    return LEDGER_VERSION;
}
const std::string& DataPath() {
    return Platform().contentFolder;
}
const std::string& SavePath() {
    return Platform().saveFolder;
}

void OpenUrl(const std::string& url) {
    Platform().device.OpenUrl(url);
}
void KeepAwake(bool awake) {
    Platform().device.KeepAwake(awake);
}
std::string CaptureScreen() {
    return Platform().device.CaptureScreen();
}
void Quit() {
    Platform().device.Quit();
}

bool IsReachable(std::string_view url) {
    // Loopback comes first, so a local server counts as reachable even when the machine is
    // offline.
    return IsLoopback(url) || Platform().web.IsOnline();
}

void Post(std::function<void()> action) {
    engine::Runtime::Current().Post(std::move(action));
}

}  // namespace App

namespace Scenes {

std::shared_ptr<Loading> LoadAsync(const std::string& name) {
    return engine::Runtime::Current().LoadScene(name);
}
void Load(const std::string& name) {
    // Uses the same loading object as `LoadAsync`, but sets its progress to full at once.
    LoadAsync(name)->progress = 1;
}
ui::Node& Persistent() {
    return engine::Runtime::Current().Persistent();
}

}  // namespace Scenes
