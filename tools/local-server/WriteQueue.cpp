#include "WriteQueue.h"

#include <QtGlobal>
#include <algorithm>
#include <boost/asio/post.hpp>
#include <exception>
#include <optional>

namespace server {
namespace {

// Whatever a write throws is its own failure: a fault in one write, a text that does not read or memory that runs out,
// ends neither the round of the others nor the server.
void Warn(std::exception_ptr failure) {
    try {
        std::rethrow_exception(std::move(failure));
    } catch (const std::exception& error) {
        qWarning("%s", error.what());
    } catch (...) {
        qWarning("a write failed");
    }
}

}  // namespace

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

void WriteQueue::Queue(Write write, Done done, std::size_t bytes) {
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back({std::move(write), std::move(done), bytes, next_});
        unanswered_.insert(next_++);
    }
    woken_.notify_one();
}

WriteQueue::Ticket WriteQueue::Next() {
    const std::lock_guard lock(mutex_);
    return next_;
}

bool WriteQueue::AnsweredBelow(Ticket ticket) {
    const std::lock_guard lock(mutex_);
    return unanswered_.empty() || *unanswered_.begin() >= ticket;
}

void WriteQueue::Run() {
    for (;;) {
        std::vector<Job> jobs;
        {
            std::unique_lock lock(mutex_);
            woken_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
            if (waiting_.empty()) return;
            jobs = TakeRound();
        }
        const std::vector<bool> written = Make(jobs);
        // Each on its own, so that one that throws costs the others nothing.
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            jobs[i].write = nullptr;  // what it holds, a cloud copy say, goes before its answer
            boost::asio::post(answering_,
                              [this, done = std::move(jobs[i].done), written = written[i], ticket = jobs[i].ticket] {
                                  // Counted as answered even when its answer throws, which ends that peer's step only.
                                  struct Answered {
                                      WriteQueue& queue;
                                      Ticket ticket;
                                      ~Answered() {
                                          const std::lock_guard lock(queue.mutex_);
                                          queue.unanswered_.erase(ticket);
                                      }
                                  } answered{*this, ticket};
                                  done(written);
                              });
        }
    }
}

std::vector<WriteQueue::Job> WriteQueue::TakeRound() {
    const bool smallWaits =
        std::any_of(waiting_.begin(), waiting_.end(), [](const Job& job) { return job.bytes <= kSmallBytes; });
    const bool takeLarge = !(smallWaits && largeInLastRound_);
    std::vector<Job> round;
    std::deque<Job> left;
    std::size_t large = 0;
    for (Job& job : waiting_) {
        if (job.bytes <= kSmallBytes) {
            round.push_back(std::move(job));
        } else if (takeLarge && (large == 0 || large + job.bytes <= kRoundBytes)) {
            large += job.bytes;
            round.push_back(std::move(job));
        } else {
            left.push_back(std::move(job));
        }
    }
    waiting_.swap(left);
    largeInLastRound_ = large > 0;
    return round;
}

std::vector<bool> WriteQueue::Make(std::span<Job> jobs) {
    if (auto written = Commit(jobs)) return *std::move(written);
    // One write's failure may have taken the transaction with it, a large copy on a nearly full disk say: the others
    // are tried again without it, halves apart, until each that fails has failed on its own.
    if (jobs.size() == 1) return {false};
    const std::size_t half = jobs.size() / 2;
    std::vector<bool> written = Make(jobs.first(half));
    const std::vector<bool> rest = Make(jobs.subspan(half));
    written.insert(written.end(), rest.begin(), rest.end());
    return written;
}

std::optional<std::vector<bool>> WriteQueue::Commit(std::span<Job> jobs) {
    std::vector<bool> written(jobs.size(), true);
    try {
        database_.Run("BEGIN IMMEDIATE");
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            // A write that fails takes back only its own changes.
            database_.Run("SAVEPOINT job");
            try {
                jobs[i].write(database_);
            } catch (...) {
                Warn(std::current_exception());
                database_.Run("ROLLBACK TO job");
                written[i] = false;
            }
            database_.Run("RELEASE job");
        }
        database_.Run("COMMIT");
    } catch (...) {
        Warn(std::current_exception());
        try {
            database_.Run("ROLLBACK");
        } catch (...) {
            // none was open
        }
        return std::nullopt;
    }
    return written;
}

}  // namespace server
