#include "Listener.h"

#include <chrono>
#include <stdexcept>
#include <string>

namespace server {
namespace {

using boost::asio::ip::tcp;

// Long enough not to spin on a failing accept, short enough that a freed descriptor is soon used.
constexpr std::chrono::milliseconds kPauseAfterFailedAccept{50};

tcp::acceptor Bound(boost::asio::io_context& io, std::uint16_t port) try {
    return {io, {boost::asio::ip::address_v4::loopback(), port}};
} catch (const boost::system::system_error&) {
    throw std::runtime_error("port " + std::to_string(port) + " is taken; is a local server running already?");
}

}  // namespace

Listener::Listener(boost::asio::io_context& io, std::uint16_t port, std::size_t seats, Serve serve)
    : acceptor_(Bound(io, port)),
      pause_(io),
      port_(acceptor_.local_endpoint().port()),
      seats_(seats),
      serve_(std::move(serve)) {
    Accept();
}

void Listener::Close() {
    boost::system::error_code ignored;
    acceptor_.close(ignored);
    pause_.cancel();
}

void Listener::Accept() {
    acceptor_.async_accept([this](boost::system::error_code error, tcp::socket socket) {
        if (error == boost::asio::error::operation_aborted) return;
        if (error) {
            pause_.expires_after(kPauseAfterFailedAccept);
            pause_.async_wait([this](boost::system::error_code stopped) {
                if (!stopped) Accept();
            });
            return;
        }
        // Past the bound a peer is let go at once, which tells it more plainly than a full queue would.
        if (*taken_ < seats_) serve_(std::move(socket), Seat(taken_));
        Accept();
    });
}

}  // namespace server
