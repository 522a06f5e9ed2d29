#include "LocalServer.h"

#include <QtGlobal>
#include <algorithm>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <chrono>
#include <deque>
#include <functional>
#include <future>
#include <optional>

#include "online/net/Frame.h"

namespace server {
namespace {

namespace asio = boost::asio;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kMaxPeers = 512;
// About four of the largest lists: a peer that asks for more than it reads is dropped. The game asks for one at a time.
constexpr std::size_t kMaxUnsentBytes = 128 << 10;
constexpr std::size_t kReadBytes = 4 << 10;
constexpr int kMessagesPerTurn = 4;
// How often a server that is finishing looks whether its writes are answered, and how long it then lets the last
// answers go out.
constexpr std::chrono::milliseconds kFinishingStep{20};

// One connection to the rank-list port. It is dropped when it falls silent, stops taking replies, takes longer than its
// patience over one frame, or sends what cannot be a frame.
class GamePeer : public std::enable_shared_from_this<GamePeer> {
public:
    GamePeer(asio::ip::tcp::socket socket, Seat seat, RankLists& lists, std::chrono::milliseconds patience)
        : socket_(std::move(socket)),
          timer_(socket_.get_executor()),
          seat_(std::move(seat)),
          lists_(lists),
          patience_(patience) {}

    void Start() {
        Heard();
        Watch();
        Read();
    }

private:
    void Read() {
        socket_.async_read_some(asio::buffer(buffer_),
                                [self = shared_from_this()](boost::system::error_code error, std::size_t bytes) {
                                    self->OnRead(error, bytes);
                                });
    }

    void OnRead(boost::system::error_code error, std::size_t bytes) {
        if (error || dropped_) return Drop();
        Heard();
        lastRead_ = Clock::now();
        reader_.Append({buffer_.data(), bytes});
        unread_ += bytes;
        Answer();
    }

    // A few messages at a time, so that a peer that sends many at once is answered in turns with the others. A
    // report is written on another thread with those of other peers; the messages after it wait for it, so that its
    // sender learns of nothing that is not yet on disk, and it keeps nobody else waiting.
    void Answer() {
        for (int answered = 0; answered < kMessagesPerTurn; ++answered) {
            const auto message = reader_.Next();
            if (!message) {
                if (reader_.IsBroken()) return Drop();
                Begun();
                return Read();
            }
            unread_ -= kFrameHeaderBytes + message->size();
            frameEnded_ = true;
            const auto reply = lists_.Answer(*message, [self = shared_from_this()](RankLists::Reply later) {
                if (self->dropped_) return;
                if (later) self->Queue(EncodeFrame(*later));
                if (!self->dropped_) self->Answer();
            });
            if (!reply) return;
            if (*reply) Queue(EncodeFrame(**reply));
            if (dropped_) return;
        }
        asio::post(socket_.get_executor(), [self = shared_from_this()] {
            if (!self->dropped_) self->Answer();
        });
    }

    void Queue(std::string frame) {
        unsent_ += frame.size();
        if (unsent_ > kMaxUnsentBytes) return Drop();
        outbox_.push_back(std::move(frame));
        if (outbox_.size() == 1) Write();
    }

    void Write() {
        asio::async_write(socket_, asio::buffer(outbox_.front()),
                          [self = shared_from_this()](boost::system::error_code error, std::size_t /*bytes*/) {
                              if (error || self->dropped_) return self->Drop();
                              self->Heard();
                              self->unsent_ -= self->outbox_.front().size();
                              self->outbox_.pop_front();
                              if (!self->outbox_.empty()) self->Write();
                          });
    }

    // The peer has to send or take something within its patience.
    void Heard() { deadline_ = Clock::now() + patience_; }

    // Called once all whole frames are answered: the bytes left begin a frame, which must be whole within the
    // patience from its first read, however its bytes are spread.
    void Begun() {
        if (unread_ == 0) {
            frameDeadline_.reset();
        } else if (frameEnded_ || !frameDeadline_) {
            frameDeadline_ = lastRead_ + patience_;
        }
        frameEnded_ = false;
    }

    Clock::time_point Deadline() const { return frameDeadline_ ? std::min(deadline_, *frameDeadline_) : deadline_; }

    void Watch() {
        timer_.expires_at(Deadline());
        timer_.async_wait([self = shared_from_this()](boost::system::error_code /*error*/) {
            if (self->dropped_) return;
            if (Clock::now() >= self->Deadline()) return self->Drop();
            self->Watch();
        });
    }

    void Drop() {
        if (dropped_) return;
        dropped_ = true;
        boost::system::error_code ignored;
        socket_.close(ignored);
        timer_.cancel();
    }

    asio::ip::tcp::socket socket_;
    asio::steady_timer timer_;
    Seat seat_;
    RankLists& lists_;
    std::chrono::milliseconds patience_;
    Clock::time_point deadline_;
    Clock::time_point lastRead_;
    std::optional<Clock::time_point> frameDeadline_;  // while a frame is on its way
    std::size_t unread_ = 0;                          // bytes taken in and not yet handed out as frames
    bool frameEnded_ = false;                         // since the last time that all whole frames were answered
    std::array<char, kReadBytes> buffer_{};
    FrameReader reader_;
    std::deque<std::string> outbox_;
    std::size_t unsent_ = 0;
    bool dropped_ = false;
};

}  // namespace

LocalServer::LocalServer(Settings settings)
    : settings_(std::move(settings)),
      database_(settings_.databasePath),
      writing_(settings_.databasePath),
      writes_(writing_, io_.get_executor()),
      rankLists_(database_, writes_, settings_.season, io_.get_executor()),
      web_(io_, database_, writes_, settings_),
      games_(io_, settings_.gamePort, kMaxPeers, [this](asio::ip::tcp::socket socket, Seat seat) {
          boost::system::error_code ignored;
          socket.set_option(asio::ip::tcp::no_delay(true), ignored);
          std::make_shared<GamePeer>(std::move(socket), std::move(seat), rankLists_, settings_.patience)->Start();
      }) {
    // Once the tables are made, and before the first peer.
    for (Database* database : {&database_, &writing_}) database->DelayCommits(settings_.commitDelay);
    thread_ = std::thread([this] { Run(); });
}

void LocalServer::Run() {
    const auto work = asio::make_work_guard(io_);
    for (;;) {
        try {
            io_.run();
            return;
        } catch (const std::exception& error) {
            qWarning("%s", error.what());  // it ended one peer's step only
        }
    }
}

void LocalServer::Finish(std::chrono::milliseconds most) {
    const auto end = Clock::now() + most;
    // Each step on the loop, which alone touches the ports and the peers; shared, in case the time runs out first.
    const auto onTheLoop = [this, end](std::function<void()> step) {
        auto done = std::make_shared<std::promise<void>>();
        asio::post(io_, [step = std::move(step), done] {
            step();
            done->set_value();
        });
        return done->get_future().wait_until(end) == std::future_status::ready;
    };
    if (!onTheLoop([this] {
            games_.Close();
            web_.Close();
        })) {
        return;
    }
    // Until no login is being hashed, no copy read and no write waits to be answered: what the peers that are still
    // connected ask for meanwhile is answered too, for as long as there is time.
    for (auto idle = std::make_shared<bool>(false); Clock::now() < end; std::this_thread::sleep_for(kFinishingStep)) {
        if (!onTheLoop([this, idle] { *idle = !web_.Working() && writes_.AnsweredBelow(writes_.Next()); })) return;
        if (*idle) break;
    }
    // What the answers hand on to the loop, a rank list made once its report is in its place say, is handed to the
    // sockets in turn; and those then have a moment to send it.
    for (int round = 0; round < 2; ++round) onTheLoop([] {});
    std::this_thread::sleep_for(kFinishingStep);
}

LocalServer::~LocalServer() {
    io_.stop();
    thread_.join();
}

}  // namespace server
