#pragma once

#include <memory>
#include <string>

#include "engine/Services.h"
#include "platform/services/HttpClient.h"

class QTcpServer;

namespace server {
class LocalServer;
struct Settings;
}  // namespace server

// The real web client, talking to a local server of this process's own: on free ports and on the test's clock.
// It needs a QCoreApplication.
class TestNetwork : public engine::Web {
public:
    enum class Mode {
        Up,
        Stopped,  // connections are refused
        Silent,   // they are accepted, and never answered
    };

    TestNetwork(const engine::Clock& clock, const std::string& folder);
    ~TestNetwork() override;

    Cancel Send(const engine::WebRequest& request, std::function<void(engine::WebResponse)> answer) override;
    bool IsOnline() const override { return false; }

    // Leads the game-server client of the current runtime here. Call it before the first frame.
    void Attach() const;
    // Waits in real time for all that is under way, so that on a virtual clock every reply comes in the same frame.
    void Settle();

    // Each restarts the server on the same ports and data.
    void SetMode(Mode mode);
    void SetLatestVersion(const std::string& version);
    void SetSeason(int season);

    const server::Settings& ServerSettings() const { return *settings_; }

private:
    std::unique_ptr<server::Settings> settings_;
    std::unique_ptr<server::LocalServer> server_;
    std::vector<std::unique_ptr<QTcpServer>> silentPorts_;
    platform::HttpClient client_;
    Mode mode_ = Mode::Up;
};
