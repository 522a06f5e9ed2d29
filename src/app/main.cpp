#include <QCommandLineParser>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <csignal>
#include <iostream>
#include <map>

#include "app/Game.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "platform/services/HttpClient.h"
#include "platform/services/ScreenSaverLock.h"
#include "platform/services/Speakers.h"
#include "platform/services/SystemClock.h"
#include "platform/store/SqlitePreferences.h"
#include "platform/window/GameWindow.h"
#include "platform/window/Pacing.h"

namespace {

constexpr int kFrameMilliseconds = 16;

volatile std::sig_atomic_t askedToEnd = 0;

struct Desktop : engine::Device {
    void OpenUrl(const std::string& url) override { QDesktopServices::openUrl(QUrl(QString::fromStdString(url))); }
    void KeepAwake(bool awake) override { screenSaverLock.Hold(awake); }
    std::string CaptureScreen() override { return window ? window->Capture() : std::string(); }
    void Quit() override { askedToEnd = 1; }

    platform::GameWindow* window = nullptr;
    platform::ScreenSaverLock screenSaverLock;
};

std::string SaveFolder(const QGuiApplication& application) {
    const QCommandLineOption data("data", "Keep the saved game in <folder>.", "folder",
                                  QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(data);
    parser.process(application);
    return std::filesystem::absolute(parser.value(data).toStdString());
}

// As high as 960 pixels if the screen has the room.
void ShowInPortrait(QQuickView& view) {
    const int height = std::min(960, view.screen()->availableSize().height() * 92 / 100);
    view.setTitle(QString::fromStdString(GameText("tx_ui_gameTitle")));
    view.setMinimumSize({270, 480});
    view.resize(height * 9 / 16, height);
    view.show();
}

std::string ContentFolder() {
    return (QGuiApplication::applicationDirPath() + "/../share/ledger-of-years").toStdString();
}

// Shows the runtime's scenes in a window and plays them until the player or the system ends the program.
int RunWindow(engine::Runtime& runtime, Desktop& desktop) {
    while (!runtime.Scene()) runtime.Frame(0);  // so that the window opens on the loading screen, not blank

    platform::GameWindow window(runtime, {GameText, GamePicture});
    desktop.window = &window;
    {
        const platform::pacing::Unhurried unhurried;  // the loading screen is whole in the first frame
        window.Sync();
    }
    ShowInPortrait(window.View());
    QObject::connect(&window.View(), &QWindow::visibilityChanged, &window.View(),
                     [&](QWindow::Visibility visibility) { runtime.SetPaused(visibility == QWindow::Minimized); });

    QElapsedTimer sinceLastFrame;
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    frames.callOnTimeout([&] {
        if (askedToEnd) QGuiApplication::exit();
        runtime.Frame(static_cast<double>(sinceLastFrame.restart()) / 1000);
        window.Sync();
    });
    sinceLastFrame.start();
    frames.start(kFrameMilliseconds);

    const int result = QGuiApplication::exec();
    QObject::disconnect(&window.View(), &QWindow::visibilityChanged, &window.View(), nullptr);
    runtime.Quit();
    desktop.window = nullptr;
    return result;
}

int Play(const std::string& saveFolder) {
    platform::SqlitePreferences preferences(saveFolder, "game.log");
    platform::Speakers speakers(ContentFolder());
    platform::HttpClient web;
    platform::SystemClock clock;
    Desktop desktop;

    engine::Runtime runtime({preferences, speakers, web, clock, desktop, ContentFolder(), saveFolder});
    StartGame(runtime);
    return RunWindow(runtime, desktop);
}

// What the window that tells of another copy of the game needs of the machine: it keeps, sounds and sends nothing.
struct Forgetful : engine::Preferences {
    std::optional<std::string> Get(const std::string& key) const override {
        const auto found = values.find(key);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }
    void Set(const std::string& key, std::optional<std::string> value) override {
        values.erase(key);
        if (value) values.emplace(key, std::move(*value));
    }
    bool Flush() override { return true; }

    std::map<std::string, std::string> values;
};
struct Silent : engine::Audio {
    void Play(const std::string& /*clip*/, float /*volume*/, bool /*loop*/) override {}
    void Stop(const std::string& /*clip*/) override {}
    bool IsPlaying(const std::string& /*clip*/) const override { return false; }
};
struct Offline : engine::Web {
    Cancel Send(const engine::WebRequest& /*request*/, std::function<void(engine::WebResponse)> /*answer*/) override {
        return [] {};
    }
    bool IsOnline() const override { return false; }
};

// Another copy of the game holds the folder. A player who started this one from the desktop sees why it does not play,
// in a window of its own, and closing that ends it.
void TellAlreadyRunning(const std::string& saveFolder) {
    Forgetful preferences;
    Silent audio;
    Offline web;
    platform::SystemClock clock;
    Desktop desktop;

    engine::Runtime runtime({preferences, audio, web, clock, desktop, ContentFolder(), saveFolder});
    StartAlreadyRunning(runtime, saveFolder);
    RunWindow(runtime, desktop);
}

}  // namespace

int main(int argc, char** argv) {
    platform::GameWindow::ChooseRenderer();
    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("ledger-of-years");
    QGuiApplication::setApplicationVersion(QString::fromStdString(App::Version()));
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { askedToEnd = 1; });

    const std::string saveFolder = SaveFolder(application);
    try {
        return Play(saveFolder);
    } catch (const platform::FolderInUse& error) {
        std::cerr << error.what() << '\n';
        TellAlreadyRunning(saveFolder);
        return 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
