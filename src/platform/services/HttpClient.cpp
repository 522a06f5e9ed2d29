/*
 * Carries web requests from the asking thread to a worker thread and their answers back. Send
 * files the callback under a number in waiting_ and posts an Exchange to the worker, which
 * resolves, connects, writes while it reads the head, then reads the body or starts again for a
 * redirect. Its Outcome is queued to receiver_'s thread, where Deliver looks the number up and
 * calls the callback. The map belongs to the asking side and an exchange's state to the worker's
 * thread, which is why neither has a lock.
 */
#include "platform/services/HttpClient.h"

#include <QNetworkInterface>
#include <QObject>
#include <QUrl>
#include <algorithm>
#include <array>
#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <optional>
#include <string_view>
#include <thread>

#include "engine/Log.h"

namespace platform {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

constexpr int kDefaultPort = 80;

struct Outcome {
    engine::WebResponse response;
    std::string warning;  // for the log
};

// Other 3xx statuses, such as 304, are handed to the caller as ordinary replies.
bool IsRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Whether a caller may give the header: any that can stand in a head but those that the client writes itself, which
// would go out beside its own.
bool IsCallersHeader(const std::string& name, const std::string& value) {
    const auto ownHeader = [&name](http::field own) { return boost::beast::iequals(name, http::to_string(own)); };
    return engine::IsHeaderName(name) && engine::IsHeaderValue(value) &&
           std::ranges::none_of(
               std::array{http::field::host, http::field::content_length, http::field::transfer_encoding}, ownHeader);
}

// A port that is left out counts as 80, so an address with :80 and the same one without it are one
// origin.
bool IsSameOrigin(const QUrl& one, const QUrl& other) {
    return one.scheme() == other.scheme() && one.host() == other.host() &&
           one.port(kDefaultPort) == other.port(kDefaultPort);
}

// One request and its reply, with any redirects within its origin. Everything but the constructor and Abandon's
// posting runs on the client's thread; the answer is handed to `done` there, once, unless abandoned.
class Exchange : public std::enable_shared_from_this<Exchange> {
public:
    using Done = std::function<void(Outcome)>;

    // The deadline is set here, once, so the wait for the worker's thread and all redirects share
    // the same 30 seconds.
    Exchange(asio::io_context& context, engine::WebRequest request, Done done)
        : request_(std::move(request)),
          done_(std::move(done)),
          resolver_(context),
          socket_(context),
          timer_(context),
          end_(Clock::now() + std::chrono::milliseconds(HttpClient::kExchangeMilliseconds)) {}

    void Start() { Go(QUrl(QString::fromStdString(request_.url))); }

    // Ends it without an answer.
    void Abandon() {
        // With done_ empty, neither Finish nor a timer that has already run out can answer any
        // more.
        done_ = {};
        Close();
    }

private:
    // Starts one hop: the first request, or the next after a redirect. The new attempt number sets
    // its handlers apart from those of the hop before, and the timer gets the same end_ each time,
    // so that a redirect wins no extra time.
    void Go(const QUrl& url) {
        url_ = url;
        ++attempt_;
        Arm(end_);
        // A request that cannot go out as it was made goes nowhere.
        if (!url.isValid()) return Refuse("not a valid address: " + request_.url);
        if (url.scheme() != "http" || url.host().isEmpty()) return Refuse("not an http address: " + request_.url);
        const auto isMethod = [](unsigned char c) { return c >= 'A' && c <= 'Z'; };
        if (request_.method.empty() || !std::ranges::all_of(request_.method, isMethod))
            return Refuse("not a method: " + request_.method);
        for (const auto& [name, value] : request_.headers)
            if (!IsCallersHeader(name, value)) return Refuse("a header that cannot be sent: " + name);

        // As in the other handlers, self keeps the exchange alive while the operation is pending,
        // and attempt is the number it was started under. The exchange is destroyed when no
        // handler holds it any longer.
        resolver_.async_resolve(url.host().toStdString(), std::to_string(url.port(kDefaultPort)),
                                [self = shared_from_this(), attempt = attempt_](
                                    boost::system::error_code error, const tcp::resolver::results_type& found) {
                                    if (attempt != self->attempt_) return;
                                    if (error) return self->Fail("the address is not found: " + error.message());
                                    self->Connect(found);
                                });
    }

    void Connect(const tcp::resolver::results_type& found) {
        asio::async_connect(
            socket_, found,
            [self = shared_from_this(), attempt = attempt_](boost::system::error_code error, const tcp::endpoint&) {
                if (attempt != self->attempt_) return;
                if (error) return self->Fail("no connection: " + error.message());
                self->Write();
                // Called right after Write, in the same handler: readingHeads_ is then set before
                // the write's own handler can run, since both run on the one thread.
                self->ReadHead();
            });
    }

    // The request goes out while its reply is read, so that a reply that comes before the whole body is taken.
    void Write() {
        const QByteArray path = url_.path(QUrl::FullyEncoded).toUtf8();
        std::string target = path.isEmpty() ? "/" : path.toStdString();
        if (url_.hasQuery()) target += "?" + url_.query(QUrl::FullyEncoded).toStdString();
        std::string host = url_.host(QUrl::FullyEncoded).toStdString();
        // An IPv6 host needs brackets here, or its own colons could not be told from the one
        // before the port.
        if (host.find(':') != std::string::npos) host = "[" + host + "]";
        if (url_.port(kDefaultPort) != kDefaultPort) host += ":" + std::to_string(url_.port());

        // A member, since async_write works on it until its handler runs; it is emptied because a
        // redirect comes through here again.
        outgoing_ = {};
        outgoing_.version(11);
        outgoing_.method_string(request_.method);
        outgoing_.target(target);
        outgoing_.set(http::field::host, host);
        // insert adds where set would replace, so a header given twice goes out twice. Go has
        // already refused those that are written here.
        for (const auto& [name, value] : request_.headers) outgoing_.insert(name, value);
        outgoing_.body() = request_.body;
        // prepare_payload adds the Content-Length: a POST with an empty body announces 0, while a
        // GET without a body carries no such header.
        if (request_.method != "GET" || !request_.body.empty()) outgoing_.prepare_payload();
        http::async_write(
            socket_, outgoing_,
            [self = shared_from_this(), attempt = attempt_](boost::system::error_code error, std::size_t) {
                // If the final head came before the request was all sent, OnHead has already set
                // the timer for the body, and the shorter limit must not replace it. Otherwise the
                // heads get 10 s from now, but not past end_: a request that is out after 25 s
                // leaves them 5.
                if (attempt != self->attempt_ || error || !self->readingHeads_) return;
                // A write that fails ends the reply's reading too, which tells why.
                self->Arm(
                    std::min(self->end_, Clock::now() + std::chrono::milliseconds(HttpClient::kHeaderMilliseconds)));
            });
    }

    void ReadHead() {
        readingHeads_ = true;
        // What earlier interim heads used is taken off: after one of 1,000 bytes, 15,384 of the
        // 16,384 are left. A server thus cannot hold the exchange with endless 1xx answers.
        const std::int64_t room = HttpClient::kMaxHeadBytes - headBytes_;
        if (room <= 0) return Fail("the reply's heads are too long");
        reply_.emplace();
        reply_->header_limit(static_cast<std::uint32_t>(room));
        reply_->body_limit(static_cast<std::uint64_t>(HttpClient::kMaxReplyBytes));
        http::async_read_header(
            socket_, buffer_, *reply_,
            [self = shared_from_this(), attempt = attempt_](boost::system::error_code error, std::size_t bytes) {
                if (attempt != self->attempt_) return;
                self->headBytes_ += static_cast<std::int64_t>(bytes);
                if (error) return self->Fail(self->Why(error));
                self->OnHead();
            });
    }

    void OnHead() {
        const auto& head = reply_->get();
        const auto status = static_cast<int>(head.result_int());
        if (status < 100 || status > 599) return Fail("a broken reply: status " + std::to_string(status));
        if (status == 101) return Fail("the server would switch protocols");
        if (status < 200) return ReadHead();  // an interim answer; the reply follows
        readingHeads_ = false;
        // A redirect status without a Location leads nowhere, so it is delivered like any other
        // reply.
        if (IsRedirect(status) && head.find(http::field::location) != head.end()) {
            return Redirect(status, std::string(head[http::field::location]));
        }
        // Ends the shorter limit for the heads; the body is bound by the whole exchange's end
        // alone.
        Arm(end_);
        if (reply_->is_done()) return Succeed();
        http::async_read(socket_, buffer_, *reply_,
                         [self = shared_from_this(), attempt = attempt_](boost::system::error_code error, std::size_t) {
                             if (attempt != self->attempt_) return;
                             if (error) return self->Fail(self->Why(error));
                             self->Succeed();
                         });
    }

    // Only within the request's origin, so that neither its headers (the player's token) nor its body (a password)
    // go to another host.
    void Redirect(int status, const std::string& location) {
        const QUrl next = url_.resolved(QUrl(QString::fromStdString(location)));
        // Each hop is compared with the one before it, which has the first request's origin, so a
        // chain of redirects cannot leave that origin step by step.
        if (!next.isValid() || !IsSameOrigin(next, url_)) {
            const std::string warning = "web: " + url_.toString().toStdString() +
                                        " redirects to another origin, which is not followed: " + location;
            return Finish({{0, {}, "redirected to another origin"}, warning});
        }
        // The fifth redirect is still followed (5 > 5 is false); the sixth fails.
        if (++redirects_ > HttpClient::kMostRedirects) return Fail("too many redirects");
        // A 303 turns any method into a GET without a body, 301 and 302 do so for a POST only, and
        // 307 and 308 repeat the request as it was.
        if (status == 303 || ((status == 301 || status == 302) && request_.method == "POST")) {
            request_.method = "GET";
            request_.body.clear();
        }
        // The redirect's body is left unread, so the connection is closed and the buffer emptied:
        // its bytes would otherwise be taken for the start of the next reply.
        Close();
        buffer_.clear();
        headBytes_ = 0;
        Go(next);
    }

    void Succeed() {
        auto& head = reply_->get();
        engine::WebResponse response{static_cast<int>(head.result_int()), std::move(head.body())};
        // The names and values are views into the parser, which ends with the exchange, so they
        // are copied into strings.
        for (const auto& field : head)
            response.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
        Finish({std::move(response), {}});
    }

    // The two limits are those that ReadHead sets on the parser; buffer_overflow comes from the
    // maximum size of buffer_.
    std::string Why(const boost::system::error_code& error) const {
        if (error == asio::error::operation_aborted && Clock::now() >= timer_.expiry()) return "it did not end in time";
        if (error == http::error::header_limit) return "the reply's heads are too long";
        if (error == http::error::body_limit) return "the reply is too long";
        if (error == http::error::buffer_overflow) return "a line of the reply is too long";
        return "the reply broke off: " + error.message();
    }

    void Fail(const std::string& why) { Finish({{0, {}, why}, {}}); }
    // The game's own mistake, which only the log tells.
    void Refuse(const std::string& why) { Finish({{0, {}, why}, "web: " + why}); }

    void Finish(Outcome outcome) {
        Close();
        // done_ is emptied before it is called, so a second Finish closes again but answers
        // nobody.
        if (auto done = std::exchange(done_, {})) done(std::move(outcome));
    }

    // Stops every read, write and wait of this exchange: their handlers find themselves out of date.
    void Close() {
        // Cancelling cannot call back a handler that is already queued with a success; the changed
        // number is what turns it away.
        ++attempt_;
        boost::system::error_code ignored;
        resolver_.cancel();
        timer_.cancel();
        socket_.shutdown(tcp::socket::shutdown_both, ignored);
        socket_.close(ignored);
    }

    // Moves the one timer. A wait still pending is cancelled and its handler gets an error; one
    // that had already completed gets none, but finds the new expiry still ahead and returns.
    void Arm(Clock::time_point when) {
        timer_.expires_at(when);
        timer_.async_wait([self = shared_from_this()](boost::system::error_code error) {
            if (error || Clock::now() < self->timer_.expiry() || !self->done_) return;
            self->Fail("it did not end in time");
        });
    }

    engine::WebRequest request_;
    Done done_;
    tcp::resolver resolver_;
    tcp::socket socket_;
    asio::steady_timer timer_;
    const Clock::time_point end_;
    QUrl url_;
    int attempt_ = 0;
    int redirects_ = 0;
    bool readingHeads_ = false;
    std::int64_t headBytes_ = 0;
    http::request<http::string_body> outgoing_;
    // Kept between the two reads, because reading the head can also take in the first bytes of the
    // body.
    boost::beast::flat_buffer buffer_{HttpClient::kReadBufferBytes};
    std::optional<http::response_parser<http::string_body>> reply_;
};

}  // namespace

// Owns the thread that runs the exchanges. The members' order matters: the thread is declared
// last, so that it starts when the context and its guard exist.
class HttpClient::Worker {
public:
    Worker() : thread_([this] { context.run(); }) {}
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker() {
        work_.reset();
        // Makes run() return without waiting for open exchanges; they go with the handlers that
        // the context destroys after the join.
        context.stop();
        thread_.join();
    }

    asio::io_context context;

private:
    // Keeps run() from returning while there is no request to work on.
    asio::executor_work_guard<asio::io_context::executor_type> work_ = asio::make_work_guard(context);
    std::thread thread_;
};

HttpClient::HttpClient() : receiver_(std::make_unique<QObject>()), worker_(std::make_unique<Worker>()) {}

// Answers still queued for receiver_ are dropped with it, so no callback is called once the client
// is gone.
HttpClient::~HttpClient() {
    worker_.reset();  // before the receiver, which the thread posts to
}

engine::Web::Cancel HttpClient::Send(const engine::WebRequest& request,
                                     std::function<void(engine::WebResponse)> answer) {
    const int id = ++lastId_;
    waiting_.emplace(id, std::move(answer));
    QObject* receiver = receiver_.get();
    auto exchange = std::make_shared<Exchange>(worker_->context, request, [this, receiver, id](Outcome outcome) {
        QMetaObject::invokeMethod(
            receiver,
            [this, id, outcome = std::move(outcome)]() mutable {
                if (!outcome.warning.empty()) Log::Warning(outcome.warning);
                Deliver(id, std::move(outcome.response));
            },
            Qt::QueuedConnection);
    });
    std::weak_ptr<Exchange> weak = exchange;
    // From now on it is held on the client's thread alone, and ends there.
    asio::post(worker_->context, [exchange = std::move(exchange)] { exchange->Start(); });
    // Erasing the entry settles the matter at once, even for an outcome already queued; the post
    // only frees the connection early. An exchange that has ended is no longer there to lock. The
    // function uses the client, so it must not be called after the client's end.
    return [this, id, weak = std::move(weak)] {
        waiting_.erase(id);
        asio::post(worker_->context, [weak] {
            if (const auto exchange = weak.lock()) exchange->Abandon();
        });
    };
}

void HttpClient::Deliver(int id, engine::WebResponse response) {
    const auto waiting = waiting_.find(id);
    if (waiting == waiting_.end()) return;  // cancelled
    // Taken out of the map before the call, so that the callback can send another request and
    // IsBusy no longer counts this one.
    auto answer = std::move(waiting->second);
    waiting_.erase(waiting);
    answer(std::move(response));
}

// Looks at the interfaces' addresses without sending anything. Loopback and link-local addresses
// do not count, while private network ones do, so true does not prove that a server can be
// reached.
bool HttpClient::IsOnline() const {
    const QList<QHostAddress> addresses = QNetworkInterface::allAddresses();
    return std::any_of(addresses.begin(), addresses.end(),
                       [](const QHostAddress& address) { return address.isGlobal(); });
}

}  // namespace platform
