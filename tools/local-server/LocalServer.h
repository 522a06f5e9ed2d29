#pragma once

#include <boost/asio/io_context.hpp>
#include <thread>

#include "Database.h"
#include "Listener.h"
#include "RankLists.h"
#include "Settings.h"
#include "WebServices.h"
#include "WriteQueue.h"

namespace server {

// Stands in for all that lies outside the game, on 127.0.0.1 only. It serves its peers on a thread of its own from
// construction until it is destroyed.
class LocalServer {
public:
    // Throws when the database cannot be opened or a port is taken.
    explicit LocalServer(Settings settings);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    std::uint16_t GamePort() const { return games_.Port(); }
    std::uint16_t WebPort() const { return web_.Port(); }

    // Takes no more peers, and returns once every login, cloud copy and report that it has taken is made and answered,
    // or after `most`: so that the server can then go without cutting off what it has promised. Writes that are still
    // waiting then are made before it goes, but go unanswered.
    void Finish(std::chrono::milliseconds most);

private:
    void Run();

    Settings settings_;
    Database database_;  // read on the thread that answers
    Database writing_;   // the writes' own
    // Peers that are still open when the server goes are freed with it, after all else; they refer to nothing when
    // they go.
    boost::asio::io_context io_;
    // Before all that writes through it, so that it makes the writes that still wait once they are gone, and hands
    // their answers to the stopped loop.
    WriteQueue writes_;
    RankLists rankLists_;
    WebServices web_;
    Listener games_;
    std::thread thread_;
};

}  // namespace server
