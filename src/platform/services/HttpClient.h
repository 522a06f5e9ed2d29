#pragma once

#include <memory>

#include "engine/Services.h"

class QNetworkAccessManager;

namespace platform {

// Web requests over Qt's network stack, which checks certificates on https.
class HttpClient : public engine::Web {
public:
    HttpClient();
    ~HttpClient() override;

    Cancel Send(const engine::WebRequest& request, std::function<void(engine::WebResponse)> answer) override;
    bool IsOnline() const override;

    // Whether a request is waiting for its answer.
    bool IsBusy() const { return waiting_ > 0; }

private:
    std::unique_ptr<QNetworkAccessManager> manager_;
    int waiting_ = 0;
};

}  // namespace platform
