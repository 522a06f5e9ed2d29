#include "online/sharing/ShareCtrl.h"

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "engine/Utf8.h"
#include "online/services/Url.h"

Routine ShareCtrl::TakeScreenshot() {
    co_await Seconds(kSettleSeconds);
    co_await EndOfFrame();
    const std::string picture = App::CaptureScreen();
    if (picture.empty()) co_return;

    const std::filesystem::path folder = std::filesystem::absolute(App::SavePath()) / "cache";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "shared img.png").string();
    if (std::ofstream(path, std::ios::binary) << picture << std::flush) {
        App::OpenUrl("file://" + utf8::Replace(PercentEncode(path), "%2F", "/"));
    } else {
        Log::Error("cannot write " + path);
    }
}
