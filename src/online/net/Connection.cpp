/*
 * Runs a TCP stream with asio on a thread of its own. Send and Close post their work to that
 * thread, so the socket, the outbox and the reader need no lock; the state comes back through
 * atomics and a failure through a mutex. After connecting, reads and writes form two chains, in
 * which each handler starts the next step. Closing ends both chains, and with them the thread.
 */
#include "online/net/Connection.h"

#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>
#include <atomic>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "online/net/Frame.h"

using asio::ip::tcp;

// All of its methods run on the connection's thread.
class Connection::Worker {
public:
    explicit Worker(Receiver receiver) : receiver_(std::move(receiver)) {}

    void Run(const std::string& host, const std::string& port) {
        resolver_.async_resolve(host, port, [this](std::error_code error, const tcp::resolver::results_type& found) {
            // A resolve that succeeds gives at least one endpoint, so the first can be read
            // without a test.
            if (!Failed(error)) Connect(*found.begin());
        });
        // Returns when no work is left. The pending read keeps it going while the connection is
        // open.
        context.run();
        ended = true;
    }

    void Send(std::string frame) {
        outbox_.push_back(std::move(frame));
        // A size of 1 means that no write is under way. With 2 or more, the handler of the current
        // write goes on to this frame; before the connection is open, the handler in Connect
        // starts the queue.
        if (outbox_.size() == 1 && state == State::Open) WriteOldest();
    }

    void Close() {
        // Set before the cancelled handlers run, so Failed does not record their errors as a
        // failure.
        state = State::Closed;
        resolver_.cancel();
        std::error_code ignored;
        socket_.close(ignored);
    }

    asio::io_context context;
    std::thread thread;
    std::atomic<State> state = State::Connecting;
    std::atomic<bool> ended = false;
    std::atomic<int> framesReceived = 0;
    std::mutex failureMutex;
    std::optional<Failure> failure;

private:
    void Connect(const tcp::endpoint& endpoint) {
        socket_.async_connect(endpoint, [this](std::error_code error) {
            if (Failed(error)) return;
            state = State::Open;
            if (!outbox_.empty()) WriteOldest();
            SocketReceive();
        });
    }

    void SocketReceive() {
        socket_.async_read_some(asio::buffer(buffer_), [this](std::error_code error, std::size_t count) {
            if (Failed(error)) return;
            reader_.Append({buffer_.data(), count});
            // A read may bring several frames or only part of one, so all complete bodies are
            // taken before the next read.
            while (auto body = reader_.Next()) {
                if (!receiver_(std::move(*body))) {
                    Failed(std::make_error_code(std::errc::no_buffer_space));
                    return;
                }
                ++framesReceived;
            }
            if (!Failed(reader_.IsBroken() ? std::make_error_code(std::errc::bad_message) : error)) SocketReceive();
        });
    }

    void WriteOldest() {
        // The frame stays at the front until it is written, as asio::buffer only refers to its
        // bytes. Adding to the back of a deque does not move them.
        asio::async_write(socket_, asio::buffer(outbox_.front()), [this](std::error_code error, std::size_t) {
            if (Failed(error, true)) return;
            outbox_.pop_front();
            if (!outbox_.empty()) WriteOldest();
        });
    }

    // Closes on an error, and says whether the connection is over.
    bool Failed(std::error_code error, bool whileSending = false) {
        if (error && state != State::Closed) {
            const std::lock_guard lock(failureMutex);
            failure = {whileSending, error.message()};
            Close();
        }
        return state == State::Closed;
    }

    Receiver receiver_;
    tcp::resolver resolver_{context};
    tcp::socket socket_{context};
    std::array<char, kMaxFrameBytes> buffer_{};
    FrameReader reader_;
    std::deque<std::string> outbox_;
};

Connection::Connection(const std::string& host, const std::string& port, Receiver receiver)
    : worker_(std::make_unique<Worker>(std::move(receiver))) {
    // The thread gets its own copies of host and port, so the caller's strings may go at once.
    worker_->thread = std::thread(&Worker::Run, worker_.get(), host, port);
}

Connection::~Connection() {
    Close();
    // Close only posts, and the handlers hold bare pointers to the worker, so the thread must end
    // before the worker is freed.
    worker_->thread.join();
}

void Connection::Send(std::string frame) {
    // Once the thread has ended, nothing runs what is posted, and a late frame is dropped.
    asio::post(worker_->context, [worker = worker_.get(), frame = std::move(frame)] { worker->Send(frame); });
}

void Connection::Close() {
    asio::post(worker_->context, [worker = worker_.get()] { worker->Close(); });
}

Connection::State Connection::GetState() const {
    return worker_->state;
}

bool Connection::HasThreadEnded() const {
    return worker_->ended;
}

int Connection::FramesReceived() const {
    return worker_->framesReceived;
}

std::optional<Connection::Failure> Connection::TakeFailure() {
    const std::lock_guard lock(worker_->failureMutex);
    return std::exchange(worker_->failure, std::nullopt);
}
