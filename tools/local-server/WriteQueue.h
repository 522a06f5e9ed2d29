#pragma once

#include <boost/asio/any_io_executor.hpp>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <thread>
#include <vector>

#include "Database.h"

namespace server {

// Writes to one database on a thread of its own, so that neither a commit nor the work that makes a write keeps the
// thread that answers the peers waiting: every write that the server makes while it serves comes through here, rank
// reports and the web services' alike, so that they wait for each other's commits only here. The writes that are
// waiting when the thread comes round are made together, in one transaction: a flood of them costs one commit a round
// rather than one each. A round holds every small write that waits, but large ones only up to a bound, and when small
// ones wait it holds a large one only every other round: so that a flood of large copies keeps a small write waiting
// for one large round at most. Each write's `done` is called on the answering executor once the transaction that holds
// it is on disk, in the order in which the writes of that round came, and is told whether it was written. When a
// round fails as a whole, its writes are tried again in smaller rounds, so that a write is answered as not written
// only once it has failed on its own.
class WriteQueue {
public:
    // Any exception that it throws means that it is not written; what it changed is taken back.
    using Write = std::function<void(Database&)>;
    using Done = std::function<void(bool written)>;
    using Ticket = std::uint64_t;

    // Up to so many bytes a write is small: a login, a logout, a report, a small cloud copy.
    static constexpr std::size_t kSmallBytes = 4 << 10;
    // Of larger writes, one round holds so many bytes at most, and always one: a whole cloud copy.
    static constexpr std::size_t kRoundBytes = 4 << 20;

    // The database is the queue's alone while it runs.
    WriteQueue(Database& database, boost::asio::any_io_executor answering);
    // Makes the writes that are still waiting before it goes.
    ~WriteQueue();
    WriteQueue(const WriteQueue&) = delete;
    WriteQueue& operator=(const WriteQueue&) = delete;

    // `bytes`: about how much it writes.
    void Queue(Write write, Done done, std::size_t bytes = 0);

    // What the next write will be numbered.
    Ticket Next();
    // Whether every write numbered below `ticket` has been answered, its `done` called.
    bool AnsweredBelow(Ticket ticket);

private:
    struct Job {
        Write write;
        Done done;
        std::size_t bytes = 0;
        Ticket ticket = 0;
    };

    void Run();
    // Under the mutex.
    std::vector<Job> TakeRound();
    // Whether each was written.
    std::vector<bool> Make(std::span<Job> jobs);
    // None when the round as a whole failed.
    std::optional<std::vector<bool>> Commit(std::span<Job> jobs);

    Database& database_;
    boost::asio::any_io_executor answering_;
    std::mutex mutex_;
    std::condition_variable woken_;
    std::deque<Job> waiting_;        // under the mutex, in the order in which they came
    std::set<Ticket> unanswered_;    // under the mutex
    Ticket next_ = 0;                // under the mutex
    bool stopping_ = false;          // under the mutex
    bool largeInLastRound_ = false;  // the thread's own
    std::thread thread_;
};

}  // namespace server
