#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Services.h"
#include "platform/services/HttpClient.h"
#include "server/ServerState.h"

class QTcpServer;

namespace server {
class LocalServer;
struct Settings;
}  // namespace server

// The real web client, talking to a local server of this process's own: on free ports and on the test's clock.
// It needs a QCoreApplication.
class TestNetwork : public engine::Web {
public:
    TestNetwork(const engine::Clock& clock, const std::string& folder, const ServerState& state = {});
    ~TestNetwork() override;

    Cancel Send(const engine::WebRequest& request, std::function<void(engine::WebResponse)> answer) override;
    bool IsOnline() const override { return false; }

    // Leads the game-server client of the current runtime here. Call it before the first frame.
    void Attach() const;
    // Waits in real time for all that is under way, so that on a virtual clock every reply comes in the same frame.
    void Settle();

    // Restarts the server on the same ports and data.
    void SetState(const ServerState& state);

    const server::Settings& ServerSettings() const { return *settings_; }

private:
    void Start(const ServerState& state);

    std::unique_ptr<server::Settings> settings_;
    std::unique_ptr<server::LocalServer> server_;
    std::vector<std::unique_ptr<QTcpServer>> silentPorts_;
    platform::HttpClient client_;
};
