#include "WebServices.h"

#include <QCryptographicHash>
#include <QtGlobal>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <limits>
#include <nlohmann/json.hpp>

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using nlohmann::json;
using Status = http::status;
using Request = http::request<http::string_body>;
using Response = http::response<http::string_body>;

constexpr auto kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::uint32_t kMaxHeaderBytes = 16 << 10;
constexpr std::uint64_t kMaxRecordBytes = 4 << 20;
constexpr std::uint64_t kMaxFormBytes = 4 << 10;  // a login, say
// What a peer's read buffer may hold: a head, or a line of a chunked body or its trailer, with room for one read more.
// The body itself goes on into the request as it comes, so it is bounded by its page alone.
constexpr std::size_t kMaxBufferedBytes = 2 * kMaxHeaderBytes;
constexpr std::size_t kMaxPeers = 512;
// The bodies held at once by all peers together, coming in or waiting to be sent: eight whole cloud copies. Bodies and
// replies no larger than a form are not counted; like the heads, the seats bound them.
constexpr std::uint64_t kMaxHeldBodyBytes = 8 * kMaxRecordBytes;
// Far more than a cloud copy needs: it is an object of a few fields.
constexpr int kMaxRecordDepth = 32;
// Each hash takes a good part of a second, so a flood of logins is turned away rather than queued for minutes.
constexpr int kHashingThreads = 2;
constexpr int kMaxWaitingLogins = 8;
// How long a peer whose request is refused unread may go on sending, so that it still reads the answer.
constexpr std::chrono::seconds kLingering{1};
constexpr std::string_view kRecordsPath = "/users/";

// The game shows these as they are, so they are in Traditional Chinese.
const json kNotice = {
    {"title", "開張大吉"},
    {"content",
     "各位掌櫃：\n\n《春秋賬》今日開張。十五歲離鄉起家，低買高賣、置業成家，一生盈虧，都記在這本賬上。\n\n"
     "一世終了，天賦與傳家寶會留給下一世。\n\n願諸位生意興隆，家宅安寧。"},
    {"titleUpdate", "新版已到"},
    {"updateContent", "各位掌櫃：\n\n《春秋賬》出了新版，請移步更新。\n\n原有的賬冊照舊可用，不必掛心。"},
    {"date", "春秋賬房 謹啟"},
};

Response Reply(Status status, std::string_view type = {}, std::string body = {}) {
    Response response{status, 11, std::move(body)};
    if (!type.empty()) response.set(http::field::content_type, type);
    return response;
}

// For a request that may well succeed a moment later.
Response Busy() {
    Response busy = Reply(Status::service_unavailable);
    busy.set(http::field::retry_after, "1");
    return busy;
}

Response Text(std::string text) {
    return Reply(Status::ok, "text/plain; charset=utf-8", std::move(text));
}

Response Json(std::string text) {
    return Reply(Status::ok, "application/json", std::move(text));
}

// Reads a text without building it, so that a copy of any shape costs no more than its own bytes: true for an object
// nested no deeper than the bound.
class ShallowObject {
public:
    static bool Holds(std::string_view text) {
        ShallowObject check;
        return json::sax_parse(text, &check) && check.isObject_;
    }

    bool null() { return Value(); }
    bool boolean(bool /*value*/) { return Value(); }
    bool number_integer(json::number_integer_t /*value*/) { return Value(); }
    bool number_unsigned(json::number_unsigned_t /*value*/) { return Value(); }
    bool number_float(json::number_float_t /*value*/, const json::string_t& /*text*/) { return Value(); }
    bool string(json::string_t& /*value*/) { return Value(); }
    bool binary(json::binary_t& /*value*/) { return Value(); }
    bool start_object(std::size_t /*size*/) { return Open(true); }
    bool key(json::string_t& /*key*/) { return true; }
    bool end_object() { return Close(); }
    bool start_array(std::size_t /*size*/) { return Open(false); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const json::exception& /*error*/) {
        return false;
    }

private:
    bool Value() { return depth_ > 0; }
    bool Open(bool isObject) {
        if (depth_ == 0) isObject_ = isObject;
        return ++depth_ <= kMaxRecordDepth;
    }
    bool Close() {
        --depth_;
        return true;
    }

    int depth_ = 0;
    bool isObject_ = false;
};

std::string_view PathOf(std::string_view target) {
    return target.substr(0, target.find('?'));
}

// The id in a record's path, or none for another path.
std::optional<std::string_view> RecordId(std::string_view path) {
    if (!path.starts_with(kRecordsPath)) return std::nullopt;
    const std::string_view id = path.substr(kRecordsPath.size());
    if (id.empty() || id.find('/') != std::string_view::npos) return std::nullopt;
    return id;
}

// Names one copy of a record, so that a device can say which copy it read.
std::string TagOf(const std::string& record) {
    const QByteArray hash = QCryptographicHash::hash(QByteArray::fromStdString(record), QCryptographicHash::Sha256);
    return '"' + hash.toHex().left(32).toStdString() + '"';
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// All lines of a header that may come more than once, as one list.
template <typename Head>
std::optional<std::string> Joined(const Head& request, http::field field) {
    std::optional<std::string> list;
    for (auto [line, end] = request.equal_range(field); line != end; ++line) {
        list = list ? *list + ',' + std::string(line->value()) : std::string(line->value());
    }
    return list;
}

// Whether the head names no transfer coding, or chunks alone. The parser takes any other list for no body, and would
// serve what follows it as the next request.
template <typename Head>
bool HasKnownCoding(const Head& head) {
    const auto codings = Joined(head, http::field::transfer_encoding);
    return !codings || beast::iequals(Trimmed(*codings), "chunked");
}

// Whether a list of entity tags, or "*", names the copy with this tag (none: there is no copy). A weak tag names a
// copy only where the comparison is weak.
bool Names(std::string_view list, const std::optional<std::string>& tag, bool weak) {
    if (Trimmed(list) == "*") return tag.has_value();
    if (!tag) return false;
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        std::string_view item = Trimmed(list.substr(start, comma - start));
        if (weak && item.starts_with("W/")) item.remove_prefix(2);
        if (item == *tag) return true;
        start = comma + 1;
    }
    return false;
}

// A cloud copy is replaced only by a device that says which copy it last saw, so that a device holding an older one
// cannot overwrite newer progress unawares.
Status Precondition(const Request& request, const std::optional<std::string>& tag) {
    const auto ifMatch = Joined(request, http::field::if_match);
    const auto ifNoneMatch = Joined(request, http::field::if_none_match);
    if (!ifMatch && !ifNoneMatch) return Status::precondition_required;
    if (ifMatch && !Names(*ifMatch, tag, false)) return Status::precondition_failed;
    if (ifNoneMatch && Names(*ifNoneMatch, tag, true)) return Status::precondition_failed;
    return Status::ok;
}

}  // namespace

// One connection to the web port. Every read and write is timed, and a body is refused by its declared length, or
// once it grows past the limit, before it is held. It serves one request at a time, so it has at most one login in
// flight.
class WebPeer : public std::enable_shared_from_this<WebPeer> {
public:
    WebPeer(asio::ip::tcp::socket socket, Seat seat, WebServices& services)
        : stream_(std::move(socket)), seat_(std::move(seat)), held_(services.heldBodyBytes_), services_(services) {}
    WebPeer(const WebPeer&) = delete;
    WebPeer& operator=(const WebPeer&) = delete;
    ~WebPeer() {
        Free(bodyShare_);
        Free(replyShare_);
    }

    void ReadHead() {
        head_.emplace();
        head_->header_limit(kMaxHeaderBytes);
        // Until the page is known. Not none: this version of the parser then takes every length as too long.
        head_->body_limit(std::numeric_limits<std::uint64_t>::max());
        stream_.expires_after(services_.settings_.patience);
        http::async_read_header(
            stream_, buffer_, *head_,
            [self = shared_from_this()](beast::error_code error, std::size_t /*bytes*/) { self->OnHead(error); });
    }

private:
    void OnHead(beast::error_code error) {
        if (error) return Refuse(error);
        const auto& head = head_->get();
        if (!HasKnownCoding(head)) return AnswerUnread(Reply(Status::bad_request));
        const auto id = RecordId(PathOf(head.target()));
        if (id) {
            const auto account = Caller(head);
            if (!account || account->id != *id) return AnswerUnread(Reply(Status::forbidden));
        }

        const std::uint64_t limit = id && head.method() == http::verb::put ? kMaxRecordBytes : kMaxFormBytes;
        if (const auto length = head_->content_length(); length && *length > limit) {
            return AnswerUnread(Reply(Status::payload_too_large));
        }
        // A request without a body is done once its head is read, and holds nothing more.
        if (!head_->is_done()) {
            // A body sent in chunks may take all that its page allows. One no larger than a form, such as a login,
            // takes nothing: like the heads, the seats bound what all of them hold.
            const std::uint64_t most = head_->content_length().value_or(limit);
            if (most > kMaxFormBytes && !Reserve(bodyShare_, most)) return AnswerUnread(Busy());
            // The whole body in one time, however slowly its bytes come, and not less for a head that came slowly.
            stream_.expires_after(services_.settings_.patience);
        }
        whole_.emplace(std::move(*head_));
        whole_->body_limit(limit);
        http::async_read(stream_, buffer_, *whole_,
                         [self = shared_from_this()](beast::error_code read, std::size_t) { self->OnRequest(read); });
    }

    void OnRequest(beast::error_code error) {
        if (error) return Refuse(error);
        request_ = whole_->release();
        whole_.reset();
        try {
            Route();
        } catch (const json::exception&) {
            Answer(Reply(Status::bad_request));
        } catch (const std::exception& failure) {
            qWarning("%s", failure.what());
            Answer(Reply(Status::internal_server_error));
        }
    }

    // Takes so many bytes of what all peers together may hold, if they are there.
    bool Reserve(std::uint64_t& share, std::uint64_t bytes) {
        if (*held_ + bytes > kMaxHeldBodyBytes) return false;
        *held_ += bytes;
        share += bytes;
        return true;
    }

    void Free(std::uint64_t& share) {
        *held_ -= share;
        share = 0;
    }

    // No request may end the server: a broken one is answered where it can be, and the connection closed.
    void Refuse(beast::error_code error) {
        if (error == http::error::header_limit) return AnswerUnread(Reply(Status::request_header_fields_too_large));
        if (error == http::error::body_limit) return AnswerUnread(Reply(Status::payload_too_large));
        if (error.category() == make_error_code(http::error::end_of_stream).category() &&
            error != http::error::end_of_stream && error != http::error::partial_message) {
            return AnswerUnread(Reply(Status::bad_request));
        }
        Close();
    }

    void Route() {
        const std::string_view path = PathOf(request_.target());
        const http::verb method = request_.method();
        const Settings& settings = services_.settings_;
        if (path == "/cgi-bin/gts/time5a.pr") return Answer(Text("t=" + std::to_string(settings.unixMilliseconds())));
        if (path == "/version") return Answer(Json(json{{"version", settings.latestVersion}}.dump()));
        if (path == "/notices") {
            return Answer(
                Json(kByteOrderMark + json{{"notice", json::array({kNotice})}, {"activity", json::array()}}.dump()));
        }
        if (path == "/store") return Answer(Text("Ledger of Years: pull the newest sources and run ./play again.\n"));
        if (path == "/ip") return Answer(Text("127.0.0.1\n"));
        if (path == "/location/ip") {
            return Answer(Json(R"({"status":0,"content":{"address_detail":{"province":"浙江省","city":"杭州市"}}})"));
        }
        if (path == "/social/login" && method == http::verb::post) return LogIn();
        if (path == "/social/logout" && method == http::verb::post) {
            const std::string token = json::parse(request_.body()).at("token");
            return services_.writes_.Queue(
                [token](Database& database) { Accounts::LogOut(database, token); },
                [self = shared_from_this()](bool written) { self->AnswerWritten(written, Reply(Status::ok)); });
        }
        if (path == "/account" && method == http::verb::get) return Describe();
        if (const auto id = RecordId(path); id && (method == http::verb::get || method == http::verb::put)) {
            return Record(*id);
        }
        Answer(Reply(Status::not_found));
    }

    void LogIn() {
        const json body = json::parse(request_.body());
        LogIn(body.at("name"), body.at("password"), false);
    }

    // `again`: the first login under the name that this one meant to be met another that opened the account first.
    void LogIn(const std::string& name, const std::string& password, bool again) {
        auto attempt = services_.accounts_.BeginLogIn(name, password);
        if (!attempt) return Answer(Reply(Status::forbidden));
        if (services_.waitingLogins_ >= kMaxWaitingLogins) return Answer(Busy());
        ++services_.waitingLogins_;
        asio::post(
            services_.hashing_, [self = shared_from_this(), attempt = std::move(*attempt), password, again]() mutable {
                std::string hash = Accounts::PasswordHash(password, attempt.id);
                auto executor = self->stream_.get_executor();
                asio::post(executor,
                           [self = std::move(self), attempt = std::move(attempt), hash = std::move(hash),
                            password = std::move(password), again] { self->OnHashed(attempt, hash, password, again); });
            });
    }

    void OnHashed(const Accounts::Attempt& attempt, const std::string& hash, const std::string& password, bool again) {
        --services_.waitingLogins_;
        // A wrong password writes nothing.
        if (!Accounts::Admits(attempt, hash)) return Answer(Reply(Status::forbidden));
        auto token = std::make_shared<std::optional<std::string>>();
        services_.writes_.Queue([attempt, hash, now = services_.settings_.unixMilliseconds(), token](
                                    Database& database) { *token = Accounts::EndLogIn(database, attempt, hash, now); },
                                [self = shared_from_this(), token, name = attempt.name, password,
                                 opening = !attempt.knownHash, again](bool written) {
                                    // Two devices of a new player sign in at once: the one whose account came second
                                    // logs in again, to the account that the other opened, with its salt, so that the
                                    // same password lets both in.
                                    if (written && !*token && opening && !again)
                                        return self->LogIn(name, password, true);
                                    self->AnswerWritten(written, *token ? Text(**token) : Reply(Status::forbidden));
                                });
    }

    // For a request whose write has ended, well or not.
    void AnswerWritten(bool written, Response response) {
        Answer(written ? std::move(response) : Reply(Status::internal_server_error));
    }

    void Describe() {
        const auto account = Caller(request_);
        if (!account) return Answer(Reply(Status::forbidden));
        Answer(Json(json{{"id", account->id}, {"name", account->name}}.dump()));
    }

    void Record(std::string_view id) {
        const auto account = Caller(request_);
        if (!account || account->id != id) return Answer(Reply(Status::forbidden));
        if (request_.method() == http::verb::get) {
            return services_.InTurn(account->id,
                                    [self = shared_from_this(), account = *account] { self->Read(account); });
        }

        services_.InTurn(account->id, [self = shared_from_this(), account = *account] { self->Check(account); });
    }

    // In the account's turn, so that the copy is checked against the one that the writes of it before leave; before
    // it is read, so that a copy refused costs nothing more.
    void Check(const Account& account) try {
        if (const Status verdict = Precondition(request_, StoredTag(account)); verdict != Status::ok) {
            return Answer(Reply(verdict));
        }
        // A copy larger than a form is read and named on a thread of its own, so that its size keeps no other peer
        // waiting; a small one costs less than handing it over, and so waits behind no large one.
        if (request_.body().size() <= kMaxFormBytes) {
            const auto tag = Named(request_.body());
            if (!tag) return Answer(Reply(Status::bad_request));
            return Replace(account, *tag);
        }
        ++services_.readingCopies_;
        asio::post(services_.reading_, [self = shared_from_this(), account] {
            std::optional<std::string> tag = Named(self->request_.body());
            auto executor = self->stream_.get_executor();
            asio::post(executor, [self = std::move(self), account, tag = std::move(tag)] {
                --self->services_.readingCopies_;
                self->Store(account, tag);
            });
        });
    } catch (const std::exception& failure) {
        qWarning("%s", failure.what());
        Answer(Reply(Status::internal_server_error));
    }

    // The tag of a copy, or none when it is not an object of the depth allowed.
    static std::optional<std::string> Named(const std::string& copy) {
        return ShallowObject::Holds(copy) ? std::optional(TagOf(copy)) : std::nullopt;
    }

    void Read(const Account& account) try {
        // Before the copy is read, so that a reader past the budget costs nothing.
        if (!Reserve(replyShare_, kMaxRecordBytes)) return Answer(Busy());
        auto current = services_.accounts_.Record(account);
        const auto tag = StoredTag(account, current);
        Response response = Json(current ? std::move(*current) : "null");
        if (tag) response.set(http::field::etag, *tag);
        Answer(std::move(response));
    } catch (const std::exception& failure) {
        qWarning("%s", failure.what());
        Answer(Reply(Status::internal_server_error));
    }

    // A copy once read, its tag none when it is not an object of the depth allowed.
    void Store(const Account& account, const std::optional<std::string>& tag) {
        if (!tag) return Answer(Reply(Status::bad_request));
        services_.InTurn(account.id, [self = shared_from_this(), account, tag = *tag] { self->Replace(account, tag); });
    }

    void Replace(const Account& account, const std::string& tag) try {
        // Asked again: another device may have written in the meantime.
        if (const Status verdict = Precondition(request_, StoredTag(account)); verdict != Status::ok) {
            return Answer(Reply(verdict));
        }
        services_.WriteCopy(account.id, std::move(request_.body()),
                            [self = shared_from_this(), id = account.id, tag](bool written) {
                                // Named only once it is there, so that no reader is given the tag of another copy.
                                if (written) self->services_.tags_[id] = tag;
                                Response response = Reply(Status::ok);
                                response.set(http::field::etag, tag);
                                self->AnswerWritten(written, std::move(response));
                            });
    } catch (const std::exception& failure) {
        qWarning("%s", failure.what());
        Answer(Reply(Status::internal_server_error));
    }

    // The tag of the account's copy, named once a run; none when there is none. The copy is read only when it has not
    // been named yet and is not given.
    std::optional<std::string> StoredTag(const Account& account, const std::optional<std::string>& given = {}) {
        auto& tags = services_.tags_;
        if (const auto known = tags.find(account.id); known != tags.end()) return known->second;
        const auto copy = given ? given : services_.accounts_.Record(account);
        if (!copy) return std::nullopt;
        return tags[account.id] = TagOf(*copy);
    }

    template <typename Head>
    std::optional<Account> Caller(const Head& head) {
        constexpr std::string_view scheme = "Bearer ";
        const std::string_view header = head[http::field::authorization];
        if (!header.starts_with(scheme)) return std::nullopt;
        return services_.accounts_.Holder(std::string(header.substr(scheme.size())));
    }

    // Ends every request that is read: what it held is given back.
    void Answer(Response response) {
        std::string().swap(request_.body());
        Free(bodyShare_);
        // A reply larger than a form waits to be sent in the same budget as the bodies that come in.
        const std::uint64_t bytes = response.body().size() > kMaxFormBytes ? response.body().size() : 0;
        if (bytes < replyShare_) {
            *held_ -= replyShare_ - bytes;
            replyShare_ = bytes;
        } else if (!Reserve(replyShare_, bytes - replyShare_)) {
            Free(replyShare_);
            response = Busy();
        }
        response.version(request_.version());
        response.keep_alive(request_.keep_alive());
        Write(std::move(response), false);
    }

    // For a request whose body is refused before it is read: nothing after it on this connection can be trusted.
    void AnswerUnread(Response response) {
        response.keep_alive(false);
        Write(std::move(response), true);
    }

    void Write(Response response, bool linger) {
        response_ = std::move(response);
        response_.prepare_payload();
        stream_.expires_after(services_.settings_.patience);
        http::async_write(stream_, response_,
                          [self = shared_from_this(), linger](beast::error_code error, std::size_t /*bytes*/) {
                              std::string().swap(self->response_.body());
                              self->Free(self->replyShare_);
                              if (error) return self->Close();
                              if (linger) return self->Linger();
                              if (!self->response_.keep_alive()) return self->Close();
                              self->ReadHead();
                          });
    }

    // Reads and drops what the peer is still sending, for a short while, so that closing does not reset the connection
    // before the peer has read the answer.
    void Linger() {
        beast::error_code ignored;
        stream_.socket().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
        stream_.expires_after(kLingering);
        Drain();
    }

    void Drain() {
        stream_.async_read_some(asio::buffer(scratch_),
                                [self = shared_from_this()](beast::error_code error, std::size_t /*bytes*/) {
                                    if (error) return self->Close();
                                    self->Drain();
                                });
    }

    void Close() {
        beast::error_code ignored;
        stream_.socket().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        stream_.close();
    }

    beast::tcp_stream stream_;
    beast::flat_buffer buffer_{kMaxBufferedBytes};
    std::optional<http::request_parser<http::empty_body>> head_;
    std::optional<http::request_parser<http::string_body>> whole_;
    Request request_;
    Response response_;
    std::array<char, 4096> scratch_{};
    Seat seat_;
    std::shared_ptr<std::uint64_t> held_;  // by all peers; it outlives the services when the server goes
    std::uint64_t bodyShare_ = 0;          // of that, for this peer's body
    std::uint64_t replyShare_ = 0;         // and for its reply
    WebServices& services_;
};

WebServices::WebServices(asio::io_context& io, Database& database, WriteQueue& writes, const Settings& settings)
    : accounts_(database, [&settings] { return settings.unixMilliseconds(); }),
      writes_(writes),
      settings_(settings),
      hashing_(kHashingThreads),
      listener_(io, settings.webPort, kMaxPeers, [this](asio::ip::tcp::socket socket, Seat seat) {
          beast::error_code ignored;
          socket.set_option(asio::ip::tcp::no_delay(true), ignored);
          std::make_shared<WebPeer>(std::move(socket), std::move(seat), *this)->ReadHead();
      }) {}

WebServices::~WebServices() {
    // A hash under way still hands its peer back to the stopped loop, which frees it; those not begun are dropped.
    for (asio::thread_pool* pool : {&hashing_, &reading_}) {
        pool->stop();
        pool->join();
    }
}

void WebServices::InTurn(const std::string& account, std::function<void()> step) {
    const auto turns = copyTurns_.find(account);
    if (turns == copyTurns_.end()) return step();
    turns->second.waiting.push_back(std::move(step));
}

void WebServices::WriteCopy(const std::string& account, std::string copy, WriteQueue::Done done) {
    copyTurns_[account].writing = true;
    const std::size_t bytes = copy.size();
    writes_.Queue(
        [account, copy = std::move(copy)](Database& database) { Accounts::SetRecord(database, account, copy); },
        [this, account, done = std::move(done)](bool written) {
            copyTurns_[account].writing = false;
            try {
                done(written);
            } catch (const std::exception& failure) {
                qWarning("%s", failure.what());  // it ended that peer's step only
            }
            TakeTurns(account);
        },
        bytes);
}

void WebServices::TakeTurns(const std::string& account) {
    // Until one of them writes the copy again: the rest wait for that write.
    for (auto turns = copyTurns_.find(account); turns != copyTurns_.end() && !turns->second.writing;
         turns = copyTurns_.find(account)) {
        if (turns->second.waiting.empty()) return static_cast<void>(copyTurns_.erase(turns));
        const std::function<void()> step = std::move(turns->second.waiting.front());
        turns->second.waiting.pop_front();
        try {
            step();
        } catch (const std::exception& failure) {
            qWarning("%s", failure.what());
        }
    }
}

}  // namespace server
