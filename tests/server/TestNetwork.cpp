#include "server/TestNetwork.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QThread>
#include <random>
#include <stdexcept>

#include "engine/App.h"
#include "engine/Utf8.h"
#include "local-server/LocalServer.h"
#include "online/OnlineConfig.h"
#include "online/net/NetManager.h"

namespace {

constexpr std::chrono::seconds kPatience{30};
constexpr std::chrono::milliseconds kShortWhile{30};
constexpr unsigned long kPollMicroseconds = 100;

std::string WebHost(std::uint16_t port) {
    return "//127.0.0.1:" + std::to_string(port) + "/";
}

void Poll() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QThread::usleep(kPollMicroseconds);
}

void PollAWhile() {
    for (const QDeadlineTimer wait(kShortWhile); !wait.hasExpired();) Poll();
}

// The ports stay below the range from which the system hands out the local ports of outgoing connections. A port of
// that range can be taken while the server is down, even by the game's own tries to reach it (a connection to itself),
// and the server could then not start again on it.
std::unique_ptr<server::LocalServer> OnPortsOfItsOwn(server::Settings& settings) {
    constexpr int kTries = 100;
    std::mt19937 draw{std::random_device{}()};
    std::uniform_int_distribution<std::uint16_t> port(20000, 32000);
    for (int tried = 1;; ++tried) {
        settings.gamePort = port(draw);
        settings.webPort = port(draw);
        if (settings.gamePort == settings.webPort) continue;
        try {
            return std::make_unique<server::LocalServer>(settings);
        } catch (const std::runtime_error&) {
            if (tried >= kTries) throw;
        }
    }
}

}  // namespace

TestNetwork::TestNetwork(const engine::Clock& clock, const std::string& folder, const ServerState& state)
    : settings_(std::make_unique<server::Settings>(server::Settings{
          .databasePath = folder + "/server.sqlite",
          .unixMilliseconds = [&clock] { return clock.UnixMilliseconds(); },
      })),
      server_(OnPortsOfItsOwn(*settings_)) {
    Start(state);
}

TestNetwork::~TestNetwork() = default;

engine::Web::Cancel TestNetwork::Send(const engine::WebRequest& request,
                                      std::function<void(engine::WebResponse)> answer) {
    engine::WebRequest local = request;
    local.url = utf8::Replace(request.url, WebHost(server::kDefaultWebPort), WebHost(settings_->webPort));
    return client_.Send(local, std::move(answer));
}

void TestNetwork::Attach() const {
    OnlineConfig::Instance().server_port = std::to_string(settings_->gamePort);
}

void TestNetwork::Settle() {
    if (!silentPorts_.empty()) return;
    const QDeadlineTimer deadline(kPatience);
    while (client_.IsBusy() || NetManager::Instance().IsWaiting()) {
        if (deadline.hasExpired()) throw std::runtime_error("the local server does not answer");
        Poll();
    }
}

void TestNetwork::SetState(const ServerState& state) {
    PollAWhile();  // for the old server to read the messages that need no answer
    Start(state);
    PollAWhile();  // for the clients to notice that it has gone
}

void TestNetwork::Start(const ServerState& state) {
    server_.reset();
    silentPorts_.clear();
    settings_->season = state.season;
    settings_->latestVersion = state.latestVersion[0] ? state.latestVersion.data() : App::Version();
    if (state.mode == ServerState::Mode::Up) {
        server_ = std::make_unique<server::LocalServer>(*settings_);
    } else if (state.mode == ServerState::Mode::Silent) {
        for (const std::uint16_t port : {settings_->gamePort, settings_->webPort}) {
            silentPorts_.emplace_back(std::make_unique<QTcpServer>())->listen(QHostAddress::LocalHost, port);
        }
    }
}
