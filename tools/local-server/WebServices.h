#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/thread_pool.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Accounts.h"
#include "Listener.h"
#include "Settings.h"

namespace server {

class WebPeer;

// Everything that the game asks for over HTTP: time, version, notices, address and province, logins and cloud records.
// Its peers are served on the thread that runs `io`; only the hashing of passwords and the reading of uploaded copies
// larger than a form go elsewhere.
class WebServices {
public:
    // Throws when the port is taken.
    WebServices(boost::asio::io_context& io, Database& database, const Settings& settings);
    ~WebServices();

    std::uint16_t Port() const { return listener_.Port(); }

private:
    friend class WebPeer;

    Accounts accounts_;
    const Settings& settings_;
    boost::asio::thread_pool hashing_;
    int waitingLogins_ = 0;
    // Where uploaded copies larger than a form are read, one at a time; the budget bounds how many wait.
    boost::asio::thread_pool reading_{1};
    std::map<std::string, std::string> tags_;  // of the copies stored, by account
    std::shared_ptr<std::uint64_t> heldBodyBytes_ = std::make_shared<std::uint64_t>(0);
    Listener listener_;
};

}  // namespace server
