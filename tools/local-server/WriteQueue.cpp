#include "WriteQueue.h"

#include <QtGlobal>
#include <boost/asio/post.hpp>
#include <stdexcept>

namespace server {

WriteQueue::WriteQueue(Database& database, boost::asio::any_io_executor answering)
    : database_(database), answering_(std::move(answering)), thread_([this] { Run(); }) {}

WriteQueue::~WriteQueue() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    woken_.notify_one();
    thread_.join();
}

void WriteQueue::Queue(Write write, Done done) {
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back({std::move(write), std::move(done)});
    }
    woken_.notify_one();
}

void WriteQueue::Run() {
    for (;;) {
        std::vector<Job> jobs;
        {
            std::unique_lock lock(mutex_);
            woken_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
            if (waiting_.empty()) return;
            jobs.swap(waiting_);
        }
        const std::vector<bool> written = Commit(jobs);
        // Each on its own, so that one that throws costs the others nothing.
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            jobs[i].write = nullptr;  // what it holds, a cloud copy say, goes before its answer
            boost::asio::post(answering_, [done = std::move(jobs[i].done), written = written[i]] { done(written); });
        }
    }
}

std::vector<bool> WriteQueue::Commit(std::vector<Job>& jobs) {
    std::vector<bool> written(jobs.size(), true);
    try {
        database_.Run("BEGIN IMMEDIATE");
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            // A write that fails takes back only its own changes.
            database_.Run("SAVEPOINT job");
            try {
                jobs[i].write(database_);
            } catch (const std::runtime_error& error) {
                qWarning("%s", error.what());
                database_.Run("ROLLBACK TO job");
                written[i] = false;
            }
            database_.Run("RELEASE job");
        }
        database_.Run("COMMIT");
    } catch (const std::runtime_error& error) {
        qWarning("%s", error.what());
        try {
            database_.Run("ROLLBACK");
        } catch (const std::runtime_error&) {
            // none was open
        }
        written.assign(jobs.size(), false);
    }
    return written;
}

}  // namespace server
