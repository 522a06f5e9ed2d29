#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "engine/Services.h"

class QObject;

namespace platform {

// Web requests over plain HTTP/1.1, each on a connection of its own, made and read on a thread of the client's own.
// Every byte that a server sends is counted against a bound as it is read, and the connection is closed as soon as
// one is passed, however fast the bytes come; answers are handed out on the thread that asked. A request that cannot go
// out as it was made, to an address that is no valid http one or with a header that cannot stand in the head, goes
// nowhere and answers as no answer, with its reason in the log.
class HttpClient : public engine::Web {
public:
    // The largest reply that is taken: twice the largest cloud copy that the server accepts. A longer one is given up
    // as it comes, or by its announced length before it comes, and answers as no answer.
    static constexpr std::int64_t kMaxReplyBytes = 8 * 1024 * 1024;
    // What is read from the connection at a time, and the longest line of a chunked body (a chunk's size and its
    // extension, or the trailer).
    static constexpr std::int64_t kReadBufferBytes = 64 * 1024;
    // All the heads of one reply together, with the interim answers (1xx) that precede it.
    static constexpr std::int64_t kMaxHeadBytes = 16 * 1024;
    // The heads, from when the request has gone out.
    static constexpr int kHeaderMilliseconds = 10'000;
    // The whole exchange, from when the request is made to the reply's last byte, redirects included, however slowly
    // or quickly the bytes come: as long as the most patient caller waits.
    static constexpr int kExchangeMilliseconds = 30'000;
    // Redirects followed for one request, each to the same scheme, host and port as the request.
    static constexpr int kMostRedirects = 5;

    HttpClient();
    ~HttpClient() override;

    Cancel Send(const engine::WebRequest& request, std::function<void(engine::WebResponse)> answer) override;
    bool IsOnline() const override;

    // Whether a request is waiting for its answer.
    bool IsBusy() const { return !waiting_.empty(); }

private:
    class Worker;

    void Deliver(int id, engine::WebResponse response);

    std::map<int, std::function<void(engine::WebResponse)>> waiting_;  // by request
    int lastId_ = 0;
    std::unique_ptr<QObject> receiver_;  // takes the answers on this thread
    std::unique_ptr<Worker> worker_;
};

}  // namespace platform
