#pragma once

#include <boost/asio/any_io_executor.hpp>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "Database.h"

namespace server {

// Writes to one database on a thread of its own, so that neither a commit nor the work that makes a write keeps the
// thread that answers the peers waiting: every write that the server makes while it serves comes through here, rank
// reports and the web services' alike, so that they wait for each other's commits only here. The writes that are
// waiting when the thread comes round are made together, in one transaction: a flood of them costs one commit a round
// rather than one each. Each write's `done` is called on the answering executor once the transaction that holds it is
// on disk, in the order in which the writes came, and is told whether it was written.
class WriteQueue {
public:
    // Throws std::runtime_error when it fails; it then leaves nothing written.
    using Write = std::function<void(Database&)>;
    using Done = std::function<void(bool written)>;

    // The database is the queue's alone while it runs.
    WriteQueue(Database& database, boost::asio::any_io_executor answering);
    // Makes the writes that are still waiting before it goes.
    ~WriteQueue();
    WriteQueue(const WriteQueue&) = delete;
    WriteQueue& operator=(const WriteQueue&) = delete;

    void Queue(Write write, Done done);

private:
    struct Job {
        Write write;
        Done done;
    };

    void Run();
    std::vector<bool> Commit(std::vector<Job>& jobs);

    Database& database_;
    boost::asio::any_io_executor answering_;
    std::mutex mutex_;
    std::condition_variable woken_;
    std::vector<Job> waiting_;  // under the mutex
    bool stopping_ = false;     // under the mutex
    std::thread thread_;
};

}  // namespace server
