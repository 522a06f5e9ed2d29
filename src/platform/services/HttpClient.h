#pragma once

#include <cstdint>
#include <memory>

#include "engine/Services.h"

class QNetworkAccessManager;

namespace platform {

// Web requests over Qt's network stack, which checks certificates on https.
class HttpClient : public engine::Web {
public:
    // The largest reply that is taken: twice the largest cloud copy that the server accepts. A longer one is given up
    // as it comes, and answers as no answer.
    static constexpr std::int64_t kMaxReplyBytes = 8 * 1024 * 1024;
    // What Qt holds of a reply before it is taken out.
    static constexpr std::int64_t kReadBufferBytes = 1024 * 1024;
    // Qt reads a reply's header whole before it tells anything of it, so a header that never ends is bounded by time,
    // from when the request has gone out.
    static constexpr int kHeaderMilliseconds = 10'000;
    // The whole exchange, from when the request is made to the reply's last byte, however slowly the bytes come and
    // however many interim answers precede the reply: as long as the most patient caller waits.
    static constexpr int kExchangeMilliseconds = 30'000;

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
