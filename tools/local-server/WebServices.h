#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/thread_pool.hpp>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Accounts.h"
#include "Listener.h"
#include "Settings.h"
#include "WriteQueue.h"

namespace server {

class WebPeer;

// Everything that the game asks for over HTTP: time, version, notices, address and province, logins and cloud records.
// Its peers are served on the thread that runs `io`, which reads through `database`; the hashing of passwords, the
// reading of uploaded copies larger than a form and every write go elsewhere. A request that writes is answered once
// its write is on disk.
class WebServices {
public:
    // Throws when the port is taken.
    WebServices(boost::asio::io_context& io, Database& database, WriteQueue& writes, const Settings& settings);
    ~WebServices();

    std::uint16_t Port() const { return listener_.Port(); }
    // Takes no more peers. On the thread that runs `io`.
    void Close() { listener_.Close(); }
    // Whether a login is being hashed or an uploaded copy read, which then has a write to make. On the same thread.
    bool Working() const { return waitingLogins_ > 0 || readingCopies_ > 0; }

private:
    friend class WebPeer;

    // What waits for the write of an account's copy that is on its way.
    struct CopyTurns {
        bool writing = false;
        std::deque<std::function<void()>> waiting;
    };

    // Takes `step` at once, or once the writes of the account's copy that came before it are on disk, in the order in
    // which they came: so that a copy is read with its own tag, and a device's copy is checked against the copy that
    // the one before it left, never against one that is still being written.
    void InTurn(const std::string& account, std::function<void()> step);
    // Steps of the account that come meanwhile wait for it.
    void WriteCopy(const std::string& account, std::string copy, WriteQueue::Done done);
    void TakeTurns(const std::string& account);

    Accounts accounts_;
    WriteQueue& writes_;
    const Settings& settings_;
    boost::asio::thread_pool hashing_;
    int waitingLogins_ = 0;
    // Where uploaded copies larger than a form are read, one at a time; the budget bounds how many wait.
    boost::asio::thread_pool reading_{1};
    int readingCopies_ = 0;
    std::map<std::string, std::string> tags_;     // of the copies stored, by account
    std::map<std::string, CopyTurns> copyTurns_;  // by account, while a write of its copy is on its way
    std::shared_ptr<std::uint64_t> heldBodyBytes_ = std::make_shared<std::uint64_t>(0);
    Listener listener_;
};

}  // namespace server
