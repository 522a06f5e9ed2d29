#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace server {

// One peer's place among those a port serves at once. It is given back when the last copy goes.
class Seat {
public:
    explicit Seat(std::shared_ptr<std::size_t> taken) : taken_(std::move(taken)) { ++*taken_; }
    Seat(Seat&&) = default;
    Seat& operator=(Seat&&) = default;
    ~Seat() {
        if (taken_) --*taken_;
    }

private:
    std::shared_ptr<std::size_t> taken_;
};

// Takes peers on one port of 127.0.0.1, at most so many at once, and carries on through failed accepts: out of
// descriptors, it waits for some to free rather than try again at once.
class Listener {
public:
    using Serve = std::function<void(boost::asio::ip::tcp::socket, Seat)>;

    // Throws when the port is taken.
    Listener(boost::asio::io_context& io, std::uint16_t port, std::size_t seats, Serve serve);
    std::uint16_t Port() const { return port_; }
    // Takes no more peers; those that it serves are served on. On the thread that runs `io`.
    void Close();

private:
    void Accept();

    boost::asio::ip::tcp::acceptor acceptor_;
    boost::asio::steady_timer pause_;
    std::uint16_t port_;
    std::size_t seats_;
    std::shared_ptr<std::size_t> taken_ = std::make_shared<std::size_t>(0);
    Serve serve_;
};

}  // namespace server
