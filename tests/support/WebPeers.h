#pragma once

// Web servers of a test's own on free loopback ports, broken or hostile, and what measures the client against them.
// Each is bounded in what it sends. They need Qt's network, and a QCoreApplication.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

// Lets the peers that work on this thread, and the clients' own threads, get on.
inline void Poll() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QThread::usleep(100);
}

// Writes `chunk` as fast as the other side reads, up to a bound.
inline void Pour(QTcpSocket* socket, QByteArray chunk, std::int64_t& poured) {
    constexpr std::int64_t kMostBytes = 512LL << 20;
    constexpr std::int64_t kQueuedBytes = 1 << 20;
    const auto more = [socket, chunk, &poured] {
        while (socket->bytesToWrite() < kQueuedBytes && poured < kMostBytes) poured += socket->write(chunk);
    };
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, more);
    more();
}

// A web service that answers each whole request as `answer` says, or, with `endless`, sends those bytes and then
// filler without end.
class WebPeer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> headers;  // by lower-case name
        std::string body;
    };

    WebPeer() {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) Take(socket);
        });
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()); }

    static std::string Reply(int status, const std::string& body = {}, const std::string& tag = {}) {
        std::string reply =
            "HTTP/1.1 " + std::to_string(status) + " -\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
        if (!tag.empty()) reply += "ETag: " + tag + "\r\n";
        return reply + "\r\n" + body;
    }

    std::function<std::string(const Request&)> answer;
    std::optional<std::string> endless;
    std::int64_t poured = 0;

private:
    void Take(QTcpSocket* socket) {
        auto received = std::make_shared<std::string>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
            *received += socket->readAll().toStdString();
            while (const auto request = Next(*received)) {
                if (!endless) {
                    socket->write(QByteArray::fromStdString(answer(*request)));
                    continue;
                }
                socket->write(QByteArray::fromStdString(*endless));
                Pour(socket, QByteArray(1 << 16, 'a'), poured);
            }
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

    // Takes a whole request from the front of what was received.
    static std::optional<Request> Next(std::string& received) {
        const std::size_t headEnd = received.find("\r\n\r\n");
        if (headEnd == std::string::npos) return std::nullopt;
        std::istringstream head(received.substr(0, headEnd));
        Request request;
        std::string line;
        head >> request.method >> request.path;
        std::getline(head, line);
        while (std::getline(head, line)) {
            const std::size_t colon = line.find(':');
            std::string name = line.substr(0, colon);
            std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
            if (line.ends_with('\r')) line.pop_back();
            request.headers[name] = line.substr(colon + 2);
        }
        const std::size_t length =
            request.headers.contains("content-length") ? std::stoul(request.headers["content-length"]) : 0;
        if (received.size() < headEnd + 4 + length) return std::nullopt;
        request.body = received.substr(headEnd + 4, length);
        received.erase(0, headEnd + 4 + length);
        return request;
    }

    QTcpServer server_;
};

// A web service on a thread of its own, so that it goes on sending while the game's thread is busy. It reads the
// head of one request and then talks as `talk` says, on a blocking socket, until the talk ends, the game hangs up or
// the test is over.
class HostileWeb {
public:
    class Talk {
    public:
        // False once the game has hung up, or the most that one peer sends has gone.
        bool Send(std::string_view bytes) {
            constexpr std::int64_t kMostBytes = 512LL << 20;
            while (!bytes.empty() && sent_ < kMostBytes) {
                const ssize_t count = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
                if (count <= 0) return false;
                sent_ += count;
                bytes.remove_prefix(static_cast<std::size_t>(count));
            }
            return bytes.empty();
        }
        // Waits so long, and false if the game hangs up meanwhile.
        bool Wait(std::chrono::milliseconds time) const {
            pollfd waiting{socket_, POLLRDHUP, 0};
            return ::poll(&waiting, 1, static_cast<int>(time.count())) == 0;
        }
        // What comes within that time after the head, a request's body.
        std::string Receive(std::chrono::milliseconds time) const {
            std::string received;
            std::array<char, 4096> bytes{};
            for (pollfd waiting{socket_, POLLIN, 0}; ::poll(&waiting, 1, static_cast<int>(time.count())) == 1;) {
                const ssize_t count = ::read(socket_, bytes.data(), bytes.size());
                if (count <= 0) break;
                received.append(bytes.data(), static_cast<std::size_t>(count));
            }
            return received;
        }

        int socket_;
        std::atomic<std::int64_t>& sent_;
        std::string head;  // of the request, with its names in lower case
    };

    // On another loopback address, and on a port that another peer holds there, to stand for another host.
    explicit HostileWeb(std::function<void(Talk&)> talk, const char* host = "127.0.0.1", std::uint16_t port = 0)
        : host_(host), listener_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {}, .sin_zero = {}};
        ::inet_pton(AF_INET, host, &address.sin_addr);
        socklen_t size = sizeof address;
        auto* any = reinterpret_cast<sockaddr*>(&address);
        if (::bind(listener_, any, size) || ::listen(listener_, 4) || ::getsockname(listener_, any, &size))
            throw std::runtime_error("no loopback port");
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this, talk = std::move(talk)] {
            connection_ = ::accept(listener_, nullptr, nullptr);
            if (connection_ < 0) return;
            reached = true;
            std::string head;
            for (char letter = 0; !head.ends_with("\r\n\r\n") && ::read(connection_, &letter, 1) == 1;)
                head += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
            Talk connection{connection_, sent, std::move(head)};
            talk(connection);
            over = true;
        });
    }
    HostileWeb(const HostileWeb&) = delete;
    HostileWeb& operator=(const HostileWeb&) = delete;
    ~HostileWeb() {
        ::shutdown(listener_, SHUT_RDWR);
        ::shutdown(connection_, SHUT_RDWR);  // ends a send or a wait
        thread_.join();
        ::close(connection_);
        ::close(listener_);
    }

    std::string Url() const { return "http://" + host_ + ":" + std::to_string(port_); }
    std::uint16_t Port() const { return port_; }

    std::atomic<std::int64_t> sent = 0;
    std::atomic<bool> reached = false;  // someone connected
    std::atomic<bool> over = false;     // the talk has ended: the game hung up, or the most was sent

private:
    std::string host_;
    int listener_;
    std::atomic<int> connection_ = -1;
    std::uint16_t port_ = 0;
    std::thread thread_;
};

// What one reply may cost the game, with the sanitizers' own share.
constexpr std::int64_t kMostBytes = 64 << 20;

// Memory of this process, from /proc: its resident size now, and its peak since the last Reset.
struct Memory {
    static std::int64_t Field(const char* name) {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.starts_with(name)) return std::stoll(line.substr(std::strlen(name))) << 10;
        return 0;
    }
    static std::int64_t Resident() { return Field("VmRSS:"); }
    static std::int64_t Peak() { return Field("VmHWM:"); }
    static void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }
};

// Ends this test's process should it grow past a bound, so that a probe that fails cannot take the machine's memory.
class Watchdog {
public:
    explicit Watchdog(std::int64_t mostBytes) {
        thread_ = std::thread([this, mostBytes] {
            while (!over_) {
                if (Memory::Resident() > mostBytes) {
                    std::fprintf(stderr, "the watchdog ends the test past %lld bytes\n",
                                 static_cast<long long>(mostBytes));
                    std::_Exit(3);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    ~Watchdog() {
        over_ = true;
        thread_.join();
    }

private:
    std::atomic<bool> over_ = false;
    std::thread thread_;
};
