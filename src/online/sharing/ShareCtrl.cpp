/*
 * Captures the screen once it has settled, writes the picture under the save folder and has the
 * desktop open it, telling the player where it is or that none was kept.
 */
#include "online/sharing/ShareCtrl.h"

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "engine/Utf8.h"
#include "foundation/util/Util.h"
#include "life/hints/GameHintCtrl.h"
#include "online/services/Url.h"

namespace {

// The desktop may have nothing that opens the picture, and says nothing if so: the game itself tells where it is.
void Tell(const std::string& text) {
    if (GameHintCtrl::instance) GameHintCtrl::instance->Tell(text);
}

}  // namespace

Routine ShareCtrl::TakeScreenshot() {
    // Share brings the buttons back 0.6 s after this wait ends, so the capture has to fall in
    // between.
    co_await Seconds(kSettleSeconds);
    co_await EndOfFrame();
    const std::string picture = App::CaptureScreen();
    if (picture.empty()) {
        Log::Debug("no picture of the screen could be taken");
        Tell(Util::ToLanguageText("tx_share_notKept"));
        co_return;
    }

    const std::filesystem::path folder = std::filesystem::absolute(App::SavePath()) / "cache";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::string path = (folder / "shared img.png").string();
    // The flush makes a failed write show in the test. The stream is a temporary that ends with
    // the condition, so the file is closed before the desktop opens it.
    if (std::ofstream(path, std::ios::binary) << picture << std::flush) {
        App::OpenUrl("file://" + utf8::Replace(PercentEncode(path), "%2F", "/"));
        Tell(Util::ToLanguageText("tx_share_kept", path));
    } else {
        Log::Error("cannot write " + path);
        Tell(Util::ToLanguageText("tx_share_notKept"));
    }
}
