// The local server against peers that do it harm, each on real sockets of the loopback and bounded in count and time.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include <QCryptographicHash>

#include "local-server/Accounts.h"
#include "local-server/LocalServer.h"
#include "online/net/Frame.h"
#include "support/Folders.h"

using nlohmann::json;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

constexpr std::size_t kMegabyte = 1 << 20;
// What one attack may cost the server, and how long it may keep another player waiting.
constexpr std::size_t kMostBytes = 64 * kMegabyte;
constexpr auto kLongestWait = 1000ms;
// Past this the server is ended, so that an attack that it does not withstand cannot take the machine's memory.
constexpr std::size_t kWatchdogBytes = 1024 * kMegabyte;

std::chrono::milliseconds Since(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

// One connection of a test, blocking, and never waiting longer than its patience.
class Peer {
public:
    explicit Peer(std::uint16_t port, std::chrono::milliseconds patience = 5s, int receiveBuffer = 0)
        : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        if (receiveBuffer) ::setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        const timeval wait{.tv_sec = patience.count() / 1000, .tv_usec = patience.count() % 1000 * 1000};
        ::setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        ::setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
        const int one = 1;
        ::setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        connected_ = ::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;
    ~Peer() { ::close(socket_); }

    // False once the server has stopped taking what is sent.
    bool Send(std::string_view bytes) {
        while (connected_ && !bytes.empty()) {
            const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return connected_;
    }

    // Up to so many bytes, or none when the connection has ended or nothing came in time.
    std::string Receive(std::size_t count, int flags = 0) {
        std::string bytes(count, '\0');
        const ssize_t got = ::recv(socket_, bytes.data(), count, flags);
        bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
        return bytes;
    }

    std::string ReceiveExactly(std::size_t count) {
        std::string bytes;
        while (bytes.size() < count) {
            const std::string more = Receive(count - bytes.size());
            if (more.empty()) break;
            bytes += more;
        }
        return bytes;
    }

    bool HasSomethingToRead() {
        pollfd waiting{.fd = socket_, .events = POLLIN};
        return ::poll(&waiting, 1, 0) > 0;
    }

    // Whether the server ends the connection within the time, whatever it sends before.
    bool IsClosedWithin(std::chrono::milliseconds wait) {
        for (const auto start = Clock::now(); Since(start) < wait;) {
            pollfd waiting{.fd = socket_, .events = POLLIN};
            if (::poll(&waiting, 1, 50) <= 0) continue;
            char scratch[4096];
            if (::recv(socket_, scratch, sizeof scratch, MSG_DONTWAIT) <= 0) return true;
        }
        return false;
    }

    // Whether the server ends the connection within the time, without a byte read here.
    bool IsDroppedWithin(std::chrono::milliseconds wait) {
        pollfd waiting{.fd = socket_, .events = POLLRDHUP};
        return ::poll(&waiting, 1, static_cast<int>(wait.count())) > 0;
    }

private:
    int socket_;
    bool connected_ = false;
};

struct HttpReply {
    int status = 0;  // 0: none came
    std::map<std::string, std::string> headers;
    std::string body;
};

HttpReply ReadReply(Peer& peer) {
    std::string text;
    for (std::string more; text.size() < kMegabyte && !(more = peer.Receive(65536)).empty();) text += more;
    HttpReply reply;
    const auto end = text.find("\r\n\r\n");
    if (end == std::string::npos || !text.starts_with("HTTP/1.1 ")) return reply;
    reply.status = std::stoi(text.substr(9, 3));
    std::istringstream head(text.substr(0, end));
    for (std::string line; std::getline(head, line);) {
        const auto colon = line.find(": ");
        if (colon != std::string::npos)
            reply.headers[line.substr(0, colon)] = line.substr(colon + 2, line.size() - colon - 3);
    }
    reply.body = text.substr(end + 4);
    return reply;
}

// One request on a connection of its own.
HttpReply Http(std::uint16_t port, const std::string& method, const std::string& path,
               const std::vector<std::string>& headers = {}, const std::string& body = {}) {
    std::string request = method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
    for (const std::string& header : headers) request += header + "\r\n";
    request += "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    Peer peer(port);
    peer.Send(request);
    return ReadReply(peer);
}

struct Login {
    std::string token;
    std::string path;  // of the account's record
    std::string authorization;
};

Login LogIn(std::uint16_t port, const std::string& name, const std::string& password) {
    Login login;
    login.token = Http(port, "POST", "/social/login", {}, json{{"name", name}, {"password", password}}.dump()).body;
    login.authorization = "Authorization: Bearer " + login.token;
    const json account = json::parse(Http(port, "GET", "/account", {login.authorization}).body);
    login.path = "/users/" + account.at("id").get<std::string>();
    return login;
}

int LogInStatus(std::uint16_t port, const std::string& name, const std::string& password) {
    return Http(port, "POST", "/social/login", {}, json{{"name", name}, {"password", password}}.dump()).status;
}

// The body of the next frame, or none.
std::string ReceiveFrame(Peer& game) {
    const std::string head = game.ReceiveExactly(kFrameHeaderBytes);
    if (head.size() < kFrameHeaderBytes) return {};
    std::size_t length = 0;
    for (int i = 0; i < 4; ++i) length |= std::size_t{static_cast<unsigned char>(head[i])} << (8 * i);
    return game.ReceiveExactly(length - kFrameHeaderBytes);
}

bool HeartBeats(Peer& game) {
    const std::string answer = EncodeFrame(R"(["heart_beat_rsp",{}])");
    return game.Send(EncodeFrame(R"(["heart_beat",{}])")) && game.ReceiveExactly(answer.size()) == answer;
}

// The national list, as the game asks for it.
bool ReceivesAList(Peer& game, const std::string& openid = "bystander") {
    const json request = {{"openid", openid}, {"plat", "android"}};
    return game.Send(EncodeFrame(json::array({"get_user_ranklist", request}).dump())) &&
           ReceiveFrame(game).starts_with(R"(["get_user_ranklist_rsp",{"err":"ok")");
}

std::string Report(const std::string& openid, const std::string& name, double money) {
    const json report = {{"openid", openid}, {"name", name}, {"province", name}, {"age", 30}, {"money", money}};
    return EncodeFrame(json::array({"report_user_data_qualifying_plat", report}).dump());
}

std::string AskForTheList(const std::string& openid) {
    return EncodeFrame(json::array({"get_user_ranklist", {{"openid", openid}, {"plat", "android"}}}).dump());
}

// Another player, asking the game server and the web services in turns; it notes the longest wait for an answer.
class Bystander {
public:
    Bystander(std::uint16_t gamePort, std::uint16_t webPort) : game_(gamePort), webPort_(webPort) {}

    void Ask() {
        auto start = Clock::now();
        Note(HeartBeats(game_) ? Since(start) : std::chrono::milliseconds::max());
        start = Clock::now();
        Note(ReceivesAList(game_) ? Since(start) : std::chrono::milliseconds::max());
        start = Clock::now();
        Note(Http(webPort_, "GET", "/version").status == 200 ? Since(start) : std::chrono::milliseconds::max());
    }

    // Asks again and again while the attack runs on another thread.
    template <typename Attack>
    void AskDuring(Attack attack) {
        std::atomic<bool> over = false;
        std::thread attacker([&] {
            attack();
            over = true;
        });
        do {
            Ask();
            std::this_thread::sleep_for(50ms);
        } while (!over);
        attacker.join();
    }

    std::chrono::milliseconds LongestWait() const { return longest_; }

private:
    void Note(std::chrono::milliseconds wait) { longest_ = std::max(longest_, wait); }

    Peer game_;
    std::uint16_t webPort_;
    std::chrono::milliseconds longest_{0};
};

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The real local-server program, in a process of its own, so that what it costs can be measured.
class ServerProcess {
public:
    // `commitDelay` makes each commit of rank reports take so much longer, as on a slow disk.
    explicit ServerProcess(const std::string& folder, rlim_t descriptors = 0,
                           std::chrono::milliseconds commitDelay = {}) {
        const std::string delay = std::to_string(commitDelay.count());
        id_ = Start({"--data", folder, "--game-port", "0", "--web-port", "0", "--commit-delay", delay}, descriptors);
        std::string line;
        char c = 0;
        while (::read(out_, &c, 1) == 1 && c != '\n') line += c;
        ::close(out_);
        if (std::sscanf(line.c_str(), "listening game=%hu web=%hu", &gamePort, &webPort) != 2) {
            throw std::runtime_error("the local server did not start: " + line);
        }
        watchdog_ = std::thread([this] {
            while (!stopping_) {
                if (Bytes("VmRSS:") > kWatchdogBytes) {
                    ::kill(id_, SIGKILL);
                    overran_ = true;
                    return;
                }
                std::this_thread::sleep_for(10ms);
            }
        });
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess() {
        StopWatching();
        if (id_ < 0) return;
        ::kill(id_, SIGKILL);
        ::waitpid(id_, nullptr, 0);
    }

    // Another run of the program with these arguments, to its end: its exit status, or -1 past the time.
    static int RunToItsEnd(const std::vector<std::string>& arguments, std::chrono::milliseconds most = 20s) {
        ServerProcess other;
        other.id_ = other.Start(arguments, 0);
        ::close(other.out_);
        return other.Reaped(most);
    }

    // Sends it the signal and waits for its end: its exit status, -1 past the time, or 128 and the signal's number
    // when a signal ended it.
    int End(int signal, std::chrono::milliseconds most = 20s) {
        StopWatching();
        ::kill(id_, signal);
        return Reaped(most);
    }

    pid_t Id() const { return id_; }

    // Whether the watchdog had to end it.
    bool Overran() const { return overran_; }

    // The most memory that it has held at once.
    std::size_t PeakBytes() const { return Bytes("VmHWM:"); }

    // The processor time that it has taken so far.
    std::chrono::milliseconds Work() const {
        std::ifstream stat("/proc/" + std::to_string(id_) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), {});
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        std::string skipped;
        for (int i = 0; i < 11; ++i) fields >> skipped;  // from the state to the major faults of the children
        long user = 0, system = 0;
        fields >> user >> system;
        return std::chrono::milliseconds((user + system) * 1000 / ::sysconf(_SC_CLK_TCK));
    }

    std::uint16_t gamePort = 0;
    std::uint16_t webPort = 0;

private:
    ServerProcess() = default;

    pid_t Start(const std::vector<std::string>& options, rlim_t descriptors) {
        // The address sanitizer holds freed memory back for a while; here it would count as the server's.
        std::vector<std::string> environment{"ASAN_OPTIONS=quarantine_size_mb=1:" + Variable("ASAN_OPTIONS")};
        for (const char* name : {"LSAN_OPTIONS", "UBSAN_OPTIONS", "PATH", "HOME"}) {
            environment.push_back(std::string(name) + "=" + Variable(name));
        }
        std::vector<char*> variables;
        for (std::string& variable : environment) variables.push_back(variable.data());
        variables.push_back(nullptr);
        int out[2];
        if (::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        const pid_t id = ::fork();
        if (id == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::dup2(out[1], STDOUT_FILENO);
            if (descriptors) {
                const rlimit limit{descriptors, descriptors};
                ::setrlimit(RLIMIT_NOFILE, &limit);
            }
            std::vector<char*> arguments{const_cast<char*>(LOCAL_SERVER_PROGRAM)};
            for (const std::string& option : options) arguments.push_back(const_cast<char*>(option.c_str()));
            arguments.push_back(nullptr);
            ::execve(arguments[0], arguments.data(), variables.data());
            ::_exit(127);
        }
        ::close(out[1]);
        out_ = out[0];
        return id;
    }

    int Reaped(std::chrono::milliseconds most) {
        for (const auto start = Clock::now(); Since(start) < most; std::this_thread::sleep_for(10ms)) {
            int status = 0;
            if (::waitpid(id_, &status, WNOHANG) != id_) continue;
            id_ = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        return -1;
    }

    void StopWatching() {
        stopping_ = true;
        if (watchdog_.joinable()) watchdog_.join();
    }

    std::size_t Bytes(const std::string& name) const {
        std::ifstream status("/proc/" + std::to_string(id_) + "/status");
        for (std::string field; status >> field;) {
            if (field == name) {
                std::size_t kilobytes = 0;
                status >> kilobytes;
                return kilobytes * 1024;
            }
        }
        return 0;
    }

    pid_t id_ = -1;
    int out_ = -1;  // its standard output, until it says where it listens
    std::atomic<bool> stopping_ = false;
    std::atomic<bool> overran_ = false;
    std::thread watchdog_;
};

mode_t PermissionsOf(const std::filesystem::path& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_mode & 0777;
}

// What the attack cost the server, and how long the bystander waited meanwhile.
template <typename Attack>
void ExpectHarmless(const ServerProcess& server, Attack attack) {
    const std::size_t before = server.PeakBytes();
    Bystander bystander(server.gamePort, server.webPort);
    bystander.AskDuring(attack);
    EXPECT_FALSE(server.Overran());
    EXPECT_LT(server.PeakBytes() - before, kMostBytes);
    EXPECT_LT(bystander.LongestWait(), kLongestWait);
}

}  // namespace

class HostilePeers : public testing::Test {
protected:
    template <typename Attack>
    void ExpectHarmless(Attack attack) {
        ::ExpectHarmless(server, attack);
    }

    TemporaryFolder folder;
    ServerProcess server{folder.Path()};
};

TEST_F(HostilePeers, AQuarterGigabyteOrEndlessHeadersAreRefusedBeforeTheyAreHeld) {
    const Login ann = LogIn(server.webPort, "ann", "one");
    const std::string block(64 << 10, 'x');
    const std::string chunk = "10000\r\n" + block + "\r\n";
    const std::string upload = "PUT " + ann.path + " HTTP/1.1\r\nIf-None-Match: *\r\n";
    const struct {
        std::string head;
        const std::string& filler;
        int status;
    } attacks[] = {
        {upload + "Content-Length: 268435456\r\n\r\n", block, 403},
        {upload + ann.authorization + "\r\nContent-Length: 268435456\r\n\r\n", block, 413},
        {upload + ann.authorization + "\r\nTransfer-Encoding: chunked\r\n\r\n", chunk, 413},
        {"GET /version HTTP/1.1\r\nX-Filler: ", block, 431},
        // A chunk's extension and a trailer, which the parser itself bounds not.
        {upload + ann.authorization + "\r\nTransfer-Encoding: chunked\r\n\r\n1;x=", block, 400},
        {upload + ann.authorization + "\r\nTransfer-Encoding: chunked\r\n\r\n0\r\nX-Filler: ", block, 400},
    };
    for (const auto& attack : attacks) {
        SCOPED_TRACE(attack.head);
        std::size_t sent = 0;
        HttpReply reply;
        ExpectHarmless([&] {
            Peer peer(server.webPort);
            peer.Send(attack.head);
            // Streamed from one block, so that the test holds no more than the server should.
            while (sent < 256 * kMegabyte && !peer.HasSomethingToRead() && peer.Send(attack.filler)) {
                sent += attack.filler.size();
            }
            reply = ReadReply(peer);
        });
        EXPECT_EQ(reply.status, attack.status);
        EXPECT_LT(sent, 128 * kMegabyte);
    }
    EXPECT_EQ(Http(server.webPort, "GET", ann.path, {ann.authorization}).body, "null");
}

TEST_F(HostilePeers, UploadsThatNeverEndAreHeldOnlyUpToABudget) {
    const Login ann = LogIn(server.webPort, "ann", "one");
    constexpr std::size_t kCopyBytes = 4 * kMegabyte;
    const std::string head = "PUT " + ann.path + " HTTP/1.1\r\nIf-None-Match: *\r\n" + ann.authorization +
                             "\r\nContent-Length: " + std::to_string(kCopyBytes) + "\r\n\r\n";
    const std::string block(64 << 10, 'x');
    std::vector<std::unique_ptr<Peer>> uploaders;
    HttpReply refused;
    ExpectHarmless([&] {
        for (int i = 0; i < 9; ++i) {
            uploaders.push_back(std::make_unique<Peer>(server.webPort));
            uploaders.back()->Send(head);
            for (std::size_t sent = 0; sent + block.size() < kCopyBytes; sent += block.size()) {
                if (uploaders.back()->HasSomethingToRead() || !uploaders.back()->Send(block)) break;
            }
        }
        refused = ReadReply(*uploaders.back());
    });
    EXPECT_EQ(refused.status, 503);
    EXPECT_EQ(refused.headers["Retry-After"], "1");
}

TEST_F(HostilePeers, UploadsHoldingTheBudgetLeaveLoginsSmallCopiesAndRequestsWithoutABodyAlone) {
    const Login ann = LogIn(server.webPort, "ann", "one");
    std::vector<std::unique_ptr<Peer>> uploaders;
    for (int i = 0; i < 9; ++i) {
        uploaders.push_back(std::make_unique<Peer>(server.webPort));
        uploaders.back()->Send("PUT " + ann.path + " HTTP/1.1\r\nIf-None-Match: *\r\n" + ann.authorization +
                               "\r\nContent-Length: " + std::to_string(4 * kMegabyte) + "\r\n\r\n{");
    }
    ASSERT_EQ(ReadReply(*uploaders.back()).status, 503);
    // Without a length, as the game asks. A cloud copy's reader waits in the same budget, for its reply.
    for (const std::string path : {"/version", "/account", "/notices"}) {
        Peer asker(server.webPort);
        asker.Send("GET " + path + " HTTP/1.1\r\nConnection: close\r\n" + ann.authorization + "\r\n\r\n");
        EXPECT_EQ(ReadReply(asker).status, 200) << path;
    }
    // A body no larger than a form takes nothing of it, whether its length is given or it comes in chunks: each is
    // answered, within a peer's 5 s, where the uploads would hold it for the server's patience of 30 s. How long they
    // take is their own, two slow hashes of passwords and their commits; the bystander's wait is another player's.
    ExpectHarmless([&] {
        const std::string login = json{{"name", "bob"}, {"password", "two"}}.dump();
        const HttpReply bob = Http(server.webPort, "POST", "/social/login", {}, login);
        ASSERT_EQ(bob.status, 200);
        const std::string authorization = "Authorization: Bearer " + bob.body;
        const HttpReply account = Http(server.webPort, "GET", "/account", {authorization});
        const std::string path = "/users/" + json::parse(account.body).at("id").get<std::string>();
        EXPECT_EQ(Http(server.webPort, "PUT", path, {authorization, "If-None-Match: *"}, R"({"v":1})").status, 200);
        Peer chunked(server.webPort);
        chunked.Send("POST /social/login HTTP/1.1\r\nConnection: close\r\nTransfer-Encoding: chunked\r\n\r\n" +
                     (std::ostringstream() << std::hex << login.size()).str() + "\r\n" + login + "\r\n0\r\n\r\n");
        EXPECT_EQ(ReadReply(chunked).status, 200);
    });
}

TEST_F(HostilePeers, SlowReadersOfALargeCopyHoldOnlyABudget) {
    const Login ann = LogIn(server.webPort, "ann", "one");
    const std::string copy = json{{"profile", std::string(4 * kMegabyte - 20, 'x')}}.dump();
    ASSERT_EQ(Http(server.webPort, "PUT", ann.path, {ann.authorization, "If-None-Match: *"}, copy).status, 200);
    std::vector<std::unique_ptr<Peer>> readers;
    ExpectHarmless([&] {
        for (int i = 0; i < 40; ++i) {
            readers.push_back(std::make_unique<Peer>(server.webPort, 5s, 4096));
            readers.back()->Send("GET " + ann.path + " HTTP/1.1\r\n" + ann.authorization + "\r\n\r\n");
        }
        std::this_thread::sleep_for(300ms);
    });
    for (const auto& reader : readers) {
        const std::string status = reader->ReceiveExactly(12);
        EXPECT_TRUE(status == "HTTP/1.1 200" || status == "HTTP/1.1 503") << status;
    }
}

TEST_F(HostilePeers, ADeepOrWideCopyIsReadWithoutBeingBuilt) {
    const Login ann = LogIn(server.webPort, "ann", "one");
    constexpr std::size_t kLevels = 2 * kMegabyte - 10;
    std::string wide = R"({"a":[)";
    while (wide.size() < 4 * kMegabyte - 10) wide += "0,";
    wide += "0]}";
    std::string keys = "{";
    for (int i = 0; keys.size() < 4 * kMegabyte - 20; ++i) keys += '"' + std::to_string(i) + R"(":0,)";
    keys += R"("e":0})";
    const std::pair<std::string, int> copies[] = {
        {R"({"a":)" + std::string(kLevels, '[') + std::string(kLevels, ']') + "}", 400},
        {R"({"a":)" + std::string(33, '[') + std::string(33, ']') + "}", 400},
        {R"({"a":)" + std::string(31, '[') + std::string(31, ']') + "}", 200},
        {wide, 200},
        {keys, 200},
    };
    ASSERT_EQ(Http(server.webPort, "PUT", ann.path, {ann.authorization, "If-None-Match: *"}, "{}").status, 200);
    for (const auto& [copy, status] : copies) {
        SCOPED_TRACE(copy.substr(0, 40));
        ASSERT_LE(copy.size(), 4 * kMegabyte);
        HttpReply reply;
        const std::string request = "PUT " + ann.path + " HTTP/1.1\r\nConnection: close\r\nIf-Match: *\r\n" +
                                    ann.authorization + "\r\nContent-Length: " + std::to_string(copy.size()) +
                                    "\r\n\r\n" + copy;
        ExpectHarmless([&] {
            // Read on the server's other thread, a copy of millions of values takes a few seconds in a build with
            // sanitizers.
            Peer uploader(server.webPort, 60s);
            uploader.Send(request);
            reply = ReadReply(uploader);
        });
        EXPECT_EQ(reply.status, status);
    }
}

TEST_F(HostilePeers, LargeCopiesBeingReadKeepNoSmallUploadWaiting) {
    const Login ann = LogIn(server.webPort, "ann", "one");
    const Login bob = LogIn(server.webPort, "bob", "two");
    std::string wide = R"({"a":[)";
    while (wide.size() < 4 * kMegabyte - 10) wide += "0,";
    wide += "0]}";
    const std::string upload = "PUT " + ann.path + " HTTP/1.1\r\nConnection: close\r\nIf-None-Match: *\r\n" +
                               ann.authorization + "\r\nContent-Length: " + std::to_string(wide.size()) + "\r\n\r\n" +
                               wide;
    std::vector<std::unique_ptr<Peer>> uploaders;
    std::chrono::milliseconds longest{0};
    int stored = 0;
    ExpectHarmless([&] {
        for (int i = 0; i < 7; ++i) {
            uploaders.push_back(std::make_unique<Peer>(server.webPort, 60s));
            uploaders.back()->Send(upload);
        }
        for (int i = 0; i < 10; ++i) {
            const auto start = Clock::now();
            const std::string condition = i == 0 ? "If-None-Match: *" : "If-Match: *";
            const std::string copy = json{{"v", i}}.dump();
            stored += Http(server.webPort, "PUT", bob.path, {bob.authorization, condition}, copy).status == 200;
            longest = std::max(longest, Since(start));
        }
        for (const auto& uploader : uploaders) ReadReply(*uploader);
    });
    EXPECT_EQ(stored, 10);
    EXPECT_LT(longest, kLongestWait);
    EXPECT_EQ(Http(server.webPort, "GET", bob.path, {bob.authorization}).body, R"({"v":9})");
}

TEST_F(HostilePeers, ThreeHundredIdleOrHalfSentPeersCostLittle) {
    std::vector<std::unique_ptr<Peer>> idle;
    ExpectHarmless([&] {
        for (int i = 0; i < 300; ++i) {
            idle.push_back(std::make_unique<Peer>(i % 2 ? server.gamePort : server.webPort));
            if (i % 3 == 0) idle.back()->Send(i % 2 ? std::string("\x40\0\0", 3) : "GET /version HTTP/1.1\r\nHo");
        }
    });
}

TEST_F(HostilePeers, PeersPastTheBoundAreLetGoAtOnceUntilAPlaceFrees) {
    std::vector<std::unique_ptr<Peer>> crowd;
    for (int i = 0; i < 512; ++i) crowd.push_back(std::make_unique<Peer>(server.webPort));
    Peer latecomer(server.webPort);
    EXPECT_TRUE(latecomer.IsClosedWithin(2s));

    crowd.pop_back();
    const auto start = Clock::now();
    int status = 0;
    while ((status = Http(server.webPort, "GET", "/version").status) != 200 && Since(start) < 5s) continue;
    EXPECT_EQ(status, 200);
    EXPECT_LT(Since(start), kLongestWait);
}

TEST_F(HostilePeers, TwentyWrongLoginsKeepNoOtherPeerWaiting) {
    LogIn(server.webPort, "ann", "one");
    std::map<int, int> statuses;
    ExpectHarmless([&] {
        std::vector<std::unique_ptr<Peer>> guessers;
        const std::string guess = json{{"name", "ann"}, {"password", "two"}}.dump();
        for (int i = 0; i < 20; ++i) {
            guessers.push_back(std::make_unique<Peer>(server.webPort, 60s));
            guessers.back()->Send("POST /social/login HTTP/1.1\r\nConnection: close\r\nContent-Length: " +
                                  std::to_string(guess.size()) + "\r\n\r\n" + guess);
        }
        for (const auto& guesser : guessers) ++statuses[ReadReply(*guesser).status];
    });
    EXPECT_GT(statuses[403], 0);
    EXPECT_EQ(statuses[403] + statuses[503], 20);
}

TEST_F(HostilePeers, AConnectionHoldsOneLoginInFlightHoweverManyItSends) {
    LogIn(server.webPort, "ann", "one");
    const std::string guess = json{{"name", "ann"}, {"password", "two"}}.dump();
    std::string guesses;
    for (int i = 0; i < 12; ++i) {
        guesses +=
            "POST /social/login HTTP/1.1\r\nContent-Length: " + std::to_string(guess.size()) + "\r\n\r\n" + guess;
    }
    Peer guesser(server.webPort, 60s);
    guesser.Send(guesses);
    const std::string login = json{{"name", "bob"}, {"password", "three"}}.dump();
    EXPECT_EQ(Http(server.webPort, "POST", "/social/login", {}, login).status, 200);
    EXPECT_EQ(guesser.Receive(12), "HTTP/1.1 403");
}

TEST_F(HostilePeers, NamesThatLookAlikeAreOneAccountAndOneRow) {
    const Login bob = LogIn(server.webPort, "bob", "two");
    for (const char* alike :
         {"\u3164bob", "bob\u2800", "\uFFA0b\u115Fo\u1160b", "\u00A0bob\u3000", "b\u200Dob\uFE0F"}) {
        SCOPED_TRACE(alike);
        const Login login = LogIn(server.webPort, alike, "two");
        EXPECT_EQ(login.path, bob.path);
        EXPECT_EQ(json::parse(Http(server.webPort, "GET", "/account", {login.authorization}).body).at("name"), "bob");
        // Under a password of its own, it is the wrong password for bob's account, not a second account.
        EXPECT_EQ(LogInStatus(server.webPort, alike, "mine"), 403);
    }
    for (const char* blank : {"\u3164", "\u2800", "\u0301", "\u115F\u1160\uFFA0", "\u00A0\u3000"}) {
        EXPECT_EQ(LogInStatus(server.webPort, blank, "x"), 403) << blank;
    }

    Peer game(server.gamePort);
    const json report = {{"openid", "other"}, {"name", "\u3164bob"}, {"age", 30}, {"money", 5}};
    ASSERT_TRUE(game.Send(EncodeFrame(json::array({"report_user_data_qualifying_plat", report}).dump())));
    ASSERT_TRUE(game.Send(EncodeFrame(json::array({"get_user_ranklist", {{"openid", "other"}}}).dump())));
    const json list = json::parse(ReceiveFrame(game)).at(1);
    EXPECT_EQ(list.at("ranklist").at(0).at("name"), "bob");

    const json apart = {{"openid", "another"}, {"name", "Jose\u0301\u00A0\u3000Cruz"}, {"age", 30}, {"money", 4}};
    ASSERT_TRUE(game.Send(EncodeFrame(json::array({"report_user_data_qualifying_plat", apart}).dump())));
    ASSERT_TRUE(game.Send(EncodeFrame(json::array({"get_user_ranklist", {{"openid", "other"}}}).dump())));
    EXPECT_EQ(json::parse(ReceiveFrame(game)).at(1).at("ranklist").at(1).at("name"), "Jos\u00E9 Cruz");
}

// A new player's two devices sign in for the first time at the same moment, each sending his name the way that it
// writes it: both reach the one account, which goes by the name composed; a password of its own is still wrong.
TEST_F(HostilePeers, TwoDevicesSigningInFirstAtOnceAreLetInToTheOneAccount) {
    struct Ways {
        std::string first, second, name;
    };
    std::vector<Ways> table = {
        {"Jos\u00E9", "Jose\u0301", "Jos\u00E9"},
        {"\u212Aelvin", "Kelvin", "Kelvin"},
        {"\u212Bngstr\u00F6m", "A\u030Angstro\u0308m", "\u00C5ngstr\u00F6m"},
        {"\u2126hm", "\u03A9hm", "\u03A9hm"},
        {"a\u0323\u0302n", "a\u0302\u0323n", "\u1EADn"},
        {"\uD55C\uAD6D", "\u1112\u1161\u11AB\u1100\u116E\u11A8", "\uD55C\uAD6D"},
        {"沈\u00A0万三", "沈 万三", "沈 万三"},
        {"李\u2003\u202F四", "李\u3000四", "李 四"},
        {"王  五", "王 五", "王 五"},
    };
    while (table.size() < 20) {
        const std::string name = "player " + std::to_string(table.size());
        table.push_back({name, name, name});
    }
    const auto atOnce = [this](const std::string& first, const std::string& second, const std::string& password,
                               const std::string& otherPassword) {
        std::vector<std::unique_ptr<Peer>> devices;
        for (const std::string& name : {first, second}) {
            const std::string login =
                json{{"name", name}, {"password", devices.empty() ? password : otherPassword}}.dump();
            devices.push_back(std::make_unique<Peer>(server.webPort, 30s));
            devices.back()->Send("POST /social/login HTTP/1.1\r\nConnection: close\r\nContent-Length: " +
                                 std::to_string(login.size()) + "\r\n\r\n" + login);
        }
        return std::pair(ReadReply(*devices[0]), ReadReply(*devices[1]));
    };
    for (const auto& [first, second, name] : table) {
        SCOPED_TRACE(second);
        const auto [one, other] = atOnce(first, second, "same", "same");
        ASSERT_EQ(one.status, 200);
        ASSERT_EQ(other.status, 200);
        const json account =
            json::parse(Http(server.webPort, "GET", "/account", {"Authorization: Bearer " + one.body}).body);
        EXPECT_EQ(account.at("name"), name);
        EXPECT_EQ(json::parse(Http(server.webPort, "GET", "/account", {"Authorization: Bearer " + other.body}).body),
                  account);
    }
    const auto [one, other] = atOnce("Zo\u00EB", "Zoe\u0308", "mine", "his");
    EXPECT_EQ(std::multiset<int>({one.status, other.status}), std::multiset<int>({200, 403}));
}

// Accounts that an older server opened under names that it kept as they came, before the server starts.
class HostilePeersOfAnOlderServer : public testing::Test {
protected:
    struct Opened {
        std::string id, name, password;
    };
    static constexpr std::string_view kTokenOfTheAlike = "a token of the older server's";

    static bool Open(const std::string& folder) {
        server::Database database(folder + "/server.sqlite");
        // The tables as that server left them.
        database.Run("CREATE TABLE accounts (id TEXT PRIMARY KEY, name TEXT UNIQUE, password TEXT)");
        database.Run("CREATE TABLE tokens (hash TEXT PRIMARY KEY, account TEXT, issued INTEGER)");
        database.Run("CREATE TABLE records (account TEXT PRIMARY KEY, record TEXT)");
        const Opened opened[] = {{"carol", "\u3164carol", "three"},
                                 {"bob", "bob", "two"},
                                 {"alike", "\u3164bob", "four"},
                                 {"blank", "\u2800", "five"}};
        for (const auto& [id, name, password] : opened) {
            database.Run("INSERT INTO accounts VALUES (?, ?, ?)",
                         {id, name, server::Accounts::PasswordHash(password, id)});
        }
        database.Run("INSERT INTO records VALUES ('carol', '{\"userName\":\"carol\"}')");
        const auto now =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
        const QByteArray hash = QCryptographicHash::hash(QByteArray(kTokenOfTheAlike.data(), kTokenOfTheAlike.size()),
                                                         QCryptographicHash::Sha256);
        database.Run("INSERT INTO tokens VALUES (?, 'alike', ?)", {hash.toHex().toStdString(), now.count()});
        return true;
    }

    TemporaryFolder folder;
    bool opened = Open(folder.Path());
    ServerProcess server{folder.Path()};
};

TEST_F(HostilePeersOfAnOlderServer, AnAccountUnderAnUncleanNameIsFoundByItsCleanNameUnlessThatIsAnothers) {
    for (const char* name : {"carol", "\u3164carol"}) {
        const Login carol = LogIn(server.webPort, name, "three");
        EXPECT_EQ(carol.path, "/users/carol");
        EXPECT_EQ(Http(server.webPort, "GET", carol.path, {carol.authorization}).body, R"({"userName":"carol"})");
    }
    EXPECT_EQ(LogInStatus(server.webPort, "\u3164carol", "x"), 403);

    // Bob's name was clean already: a login under either name is his, and the other account is opened by its tokens
    // alone.
    EXPECT_EQ(LogIn(server.webPort, "\u3164bob", "two").path, "/users/bob");
    EXPECT_EQ(LogInStatus(server.webPort, "\u3164bob", "four"), 403);
    const std::string authorization = "Authorization: Bearer " + std::string(kTokenOfTheAlike);
    EXPECT_EQ(Http(server.webPort, "GET", "/users/alike", {authorization}).status, 200);
}

// What the last server left: it cleaned names, but kept each as it was written, so that accounts and rank rows stand
// under names that are now one text with another's.
class HostilePeersOfTheLastServer : public testing::Test {
protected:
    static bool Open(const std::string& folder) {
        server::Database database(folder + "/server.sqlite");
        database.Run("CREATE TABLE accounts (id TEXT PRIMARY KEY, name TEXT UNIQUE, password TEXT)");
        database.Run("CREATE TABLE tokens (hash TEXT PRIMARY KEY, account TEXT, issued INTEGER)");
        database.Run("CREATE TABLE records (account TEXT PRIMARY KEY, record TEXT)");
        database.Run("CREATE TABLE account_names (cleaning INTEGER)");
        database.Run("INSERT INTO account_names VALUES (1)");
        database.Run(
            "CREATE TABLE entries (board TEXT, openid TEXT, name TEXT, province TEXT, age INTEGER, score REAL,"
            " PRIMARY KEY (board, openid))");
        const std::array<std::array<std::string, 3>, 4> opened{{{"jose", "Jose\u0301", "six"},
                                                                {"shen", "沈\u3000万三", "nine"},
                                                                {"kate", "Kate", "seven"},
                                                                {"alike", "\u212Aate", "eight"}}};
        for (const auto& [id, name, password] : opened) {
            database.Run("INSERT INTO accounts VALUES (?, ?, ?)",
                         {id, name, server::Accounts::PasswordHash(password, id)});
        }
        const std::array<std::array<std::string, 3>, 3> rows{{{"jose", "Jose\u0301", "浙江\u00A0\u00A0省"},
                                                              {"shen", "沈\u3000\u3000万三", "江苏省"},
                                                              {"han", "\u1112\u1161\u11AB", "\u3164"}}};
        for (std::int64_t score = 3; const auto& [openid, name, province] : rows) {
            database.Run("INSERT INTO entries VALUES ('ranked-1', ?, ?, ?, 30, ?)", {openid, name, province, score--});
        }
        return true;
    }

    TemporaryFolder folder;
    bool opened = Open(folder.Path());
    ServerProcess server{folder.Path()};
};

TEST_F(HostilePeersOfTheLastServer, AccountsAndRowsGoByTheOneTextOfTheirNameUnlessThatIsAnothers) {
    for (const char* name : {"Jos\u00E9", "Jose\u0301"}) {
        const Login jose = LogIn(server.webPort, name, "six");
        EXPECT_EQ(jose.path, "/users/jose");
        EXPECT_EQ(json::parse(Http(server.webPort, "GET", "/account", {jose.authorization}).body).at("name"),
                  "Jos\u00E9");
    }
    for (const char* name : {"沈 万三", "沈\u3000万三", "沈\u00A0 万三"}) {
        EXPECT_EQ(LogIn(server.webPort, name, "nine").path, "/users/shen") << name;
    }
    // Kate's name was one text already: the sign's account is no longer reached by a login.
    EXPECT_EQ(LogIn(server.webPort, "\u212Aate", "seven").path, "/users/kate");
    EXPECT_EQ(LogInStatus(server.webPort, "\u212Aate", "eight"), 403);

    Peer game(server.gamePort);
    ASSERT_TRUE(game.Send(AskForTheList("jose")));
    const json rows = json::parse(ReceiveFrame(game)).at(1).at("ranklist");
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].at("name"), "Jos\u00E9");
    EXPECT_EQ(rows[0].at("province"), "浙江 省");
    EXPECT_EQ(rows[1].at("name"), "沈 万三");
    EXPECT_EQ(rows[2].at("name"), "\uD55C");
    EXPECT_EQ(rows[2].at("province"), "");
}

namespace {

// The server's tables as it makes them, so that a test can fill them before it starts.
std::string MakeTheTables(const std::string& folder) {
    const std::string path = folder + "/server.sqlite";
    const server::LocalServer made({.databasePath = path, .gamePort = 0, .webPort = 0});
    return path;
}

// A season's national list as many players have left it, made before the server starts: its best score is 999.
bool FillALongList(const std::string& folder) {
    constexpr std::int64_t kRows = 50'000;
    server::Database database(MakeTheTables(folder));
    database.Run(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)"
        " INSERT INTO entries SELECT 'ranked-1', 'p' || i, 'player ' || i, '浙江省', 60, i % 1000 FROM n",
        {kRows});
    return true;
}

struct Flooded {
    int lists = 0;       // that came
    int unanswered = 0;  // asked for and never come
};

// Peers that each send a report under a new id and ask for the list, and again as soon as the list has come, until
// the time is up or a list has not come within the game's wait. Each report is better than all before it, so that
// every one changes the list.
Flooded Flood(std::uint16_t port, int peers, std::chrono::milliseconds length) {
    constexpr int kThreads = 4;
    std::atomic<int> lists = 0;
    std::atomic<int> unanswered = 0;
    std::atomic<int> reports = 0;
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&, thread] {
            std::vector<std::unique_ptr<Peer>> own;
            for (int i = thread; i < peers; i += kThreads) own.push_back(std::make_unique<Peer>(port, 10s));
            for (const auto start = Clock::now(); Since(start) < length && unanswered == 0;) {
                for (const auto& peer : own) {
                    const int report = reports++;
                    const std::string openid = "flood" + std::to_string(report);
                    peer->Send(Report(openid, openid, 1000 + report) + AskForTheList(openid));
                }
                for (const auto& peer : own) {
                    if (!ReceiveFrame(*peer).starts_with(R"(["get_user_ranklist_rsp",{"err":"ok")")) {
                        ++unanswered;
                        return;
                    }
                    ++lists;
                }
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    return {lists, unanswered};
}

}  // namespace

// A list of 98 rows of the longest names and provinces that a row keeps, made before the server starts: one
// connection's reports are written one at a time, a commit each, and the test is to wait for none of them.
class HostilePeersOnAWideList : public testing::Test {
protected:
    static std::string Wide() {
        std::string wide;
        for (int i = 0; i < 32; ++i) wide += "𝄞";
        return wide;
    }

    static bool Fill(const std::string& folder, const std::string& label) {
        server::Database database(MakeTheTables(folder));
        database.Run(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 97)"
            " INSERT INTO entries SELECT 'ranked-1', 'wide' || i, ?, ?, 30, 1e6 - i FROM n",
            {label, label});
        return true;
    }

    const std::string wide = Wide();
    TemporaryFolder folder;
    bool filled = Fill(folder.Path(), wide);
    ServerProcess server{folder.Path()};
};

TEST_F(HostilePeersOnAWideList, APeerThatAsksForListsAndNeverReadsThemIsDropped) {
    const std::string request = EncodeFrame(R"(["get_user_ranklist",{"openid":"0"}])");
    Peer asker(server.gamePort);
    ASSERT_TRUE(asker.Send(request));
    ASSERT_GT(ReceiveFrame(asker).size(), kMaxFrameBytes / 2);

    bool dropped = false;
    ExpectHarmless(server, [&] {
        Peer glutton(server.gamePort, 5s, 4096);
        for (int i = 0; i < 4000 && glutton.Send(request); ++i) continue;
        dropped = glutton.IsDroppedWithin(10s);
    });
    EXPECT_TRUE(dropped);
}

TEST_F(HostilePeersOnAWideList, RowsOfTheLongestNamesLeaveEachOfTheBestHundredHisPlace) {
    json reply;
    ExpectHarmless(server, [&] {
        Peer reporter(server.gamePort);
        reporter.Send(Report("ann", "ann", 1000) + Report("last", wide, 1) + AskForTheList("ann"));
        const std::string text = ReceiveFrame(reporter);
        EXPECT_LE(EncodeFrame(text).size(), kMaxFrameBytes);
        reply = json::parse(text);
    });
    const json& rows = reply.at(1).at("ranklist");
    EXPECT_EQ(reply.at(1).at("userNo"), 99);
    ASSERT_EQ(rows.size(), 100U);
    EXPECT_EQ(rows[98].at("name"), "ann");
    EXPECT_EQ(rows[99].at("province"), rows[0].at("name"));
}

class HostilePeersOnALongList : public testing::Test {
protected:
    TemporaryFolder folder;
    bool filled = FillALongList(folder.Path());
    ServerProcess server{folder.Path()};
};

TEST_F(HostilePeersOnALongList, ReportsUnderNewIdsEachFollowedByAListKeepNoOtherPlayerWaiting) {
    constexpr int kReporters = 200;
    std::vector<std::unique_ptr<Peer>> reporters;
    int answered = 0;
    // All connected before any reports, so that the server finds every report at once.
    for (int i = 0; i < kReporters; ++i) {
        reporters.push_back(std::make_unique<Peer>(server.gamePort, 30s));
        ASSERT_TRUE(HeartBeats(*reporters.back()));
    }
    ExpectHarmless(server, [&] {
        for (int i = 0; i < kReporters; ++i) {
            const std::string openid = "new" + std::to_string(i);
            const json report = {{"openid", openid}, {"name", openid}, {"age", 30}, {"money", 1000 + i}};
            const json request = {{"openid", openid}, {"plat", "android"}};
            reporters[i]->Send(EncodeFrame(json::array({"report_user_data_qualifying_plat", report}).dump()) +
                               EncodeFrame(json::array({"get_user_ranklist", request}).dump()));
        }
        for (const auto& reporter : reporters)
            answered += ReceiveFrame(*reporter).starts_with(R"(["get_user_ranklist_rsp")");
    });
    EXPECT_EQ(answered, kReporters);

    Peer asker(server.gamePort);
    const std::string last = "new" + std::to_string(kReporters - 1);
    ASSERT_TRUE(asker.Send(EncodeFrame(json::array({"get_user_ranklist", {{"openid", last}}}).dump())));
    const json reply = json::parse(ReceiveFrame(asker));
    const json& rows = reply.at(1).at("ranklist");
    EXPECT_EQ(reply.at(1).at("userNo"), 1);
    ASSERT_EQ(rows.size(), 100U);
    EXPECT_EQ(rows[0].at("name"), last);
    EXPECT_EQ(rows[99].at("money"), 1000 + kReporters - 100);
}

// The reports are written on a thread of their own, many in one commit, so that however slow the disk, another player
// waits for none of them, while each reporter hears of his own only once it is on disk.
TEST(HostilePeersFloodingALongList, ReportsUnderNewIdsWithListsWithoutEndKeepNoOtherPlayerWaitingHoweverSlowTheDisk) {
    constexpr int kReporters = 200;
    for (const auto commitDelay : {0ms, 300ms}) {
        SCOPED_TRACE(commitDelay.count());
        TemporaryFolder folder;
        FillALongList(folder.Path());
        std::optional<ServerProcess> server(std::in_place, folder.Path(), 0, commitDelay);
        Flooded flooded;
        ExpectHarmless(*server, [&] { flooded = Flood(server->gamePort, kReporters, 6s); });
        EXPECT_EQ(flooded.unanswered, 0);
        EXPECT_GE(flooded.lists, 2 * kReporters);

        // Ended at once: each list came after the report before it was on disk.
        server.reset();
        server::Database database(folder.Path() + "/server.sqlite");
        const auto kept = database.Run("SELECT count(*) FROM entries WHERE openid LIKE 'flood%'");
        EXPECT_GE(std::get<std::int64_t>(kept.at(0).at(0)), flooded.lists);
    }
}

TEST(HostilePeersOnASlowDisk, AReportIsAnsweredOnlyOnceItIsOnDisk) {
    constexpr auto kCommitDelay = 500ms;
    TemporaryFolder folder;
    std::optional<ServerProcess> server(std::in_place, folder.Path(), 0, kCommitDelay);
    Peer reporter(server->gamePort);
    const json season = {{"openid", "ann"}, {"name", "ann"}, {"value", 7}, {"plat", "android"}};
    const auto start = Clock::now();
    ASSERT_TRUE(reporter.Send(EncodeFrame(json::array({"report_user_plat_s1", season}).dump()) +
                              Report("ann", "ann", 500) + AskForTheList("ann")));
    const std::string seasonList = ReceiveFrame(reporter);
    EXPECT_GE(Since(start), kCommitDelay);
    const std::string nationalList = ReceiveFrame(reporter);
    server.reset();

    // What the lists told him outlasts the server.
    EXPECT_EQ(json::parse(seasonList).at(1).at("userNo"), 1);
    EXPECT_EQ(json::parse(nationalList).at(1).at("userNo"), 1);
    server::Database database(folder.Path() + "/server.sqlite");
    EXPECT_EQ(database.Run("SELECT board FROM entries WHERE openid = 'ann' ORDER BY board"),
              (std::vector<server::Database::Row>{{"ranked-1"}, {"scenario-s1"}}));
}

// Asked to end, as ./play does at its end, the server takes no one new, answers the logins and reports that wait for a
// slow commit, and closes its database, which folds the log in.
TEST(HostilePeersOnASlowDisk, AServerAskedToEndAnswersWhatWaitsAndFoldsItsLogIn) {
    constexpr auto kCommitDelay = 500ms;
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        TemporaryFolder folder;
        std::optional<ServerProcess> server(std::in_place, folder.Path(), 0, kCommitDelay);
        const std::uint16_t gamePort = server->gamePort, webPort = server->webPort;
        std::vector<std::unique_ptr<Peer>> reporters;
        for (int i = 0; i < 3; ++i) {
            const std::string openid = "ann" + std::to_string(i);
            reporters.push_back(std::make_unique<Peer>(gamePort, 20s));
            ASSERT_TRUE(reporters.back()->Send(Report(openid, openid, 100 + i) + AskForTheList(openid)));
        }
        HttpReply login;
        std::thread bob([&] {
            login = Http(webPort, "POST", "/social/login", {}, json{{"name", "bob"}, {"password", "two"}}.dump());
        });
        std::this_thread::sleep_for(100ms);  // the reports wait for their commit, the login for its hash
        const auto start = Clock::now();
        EXPECT_EQ(server->End(signal), 0);
        EXPECT_LT(Since(start), 10s);
        bob.join();
        for (int i = 0; i < 3; ++i) {
            const std::string list = ReceiveFrame(*reporters[i]);
            EXPECT_TRUE(list.starts_with(R"(["get_user_ranklist_rsp")")) << i << ": " << list;
        }
        EXPECT_EQ(login.status, 200);
        EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/server.sqlite-wal"));

        server.emplace(folder.Path());
        EXPECT_EQ(Http(server->webPort, "GET", "/account", {"Authorization: Bearer " + login.body}).status, 200);
        Peer asker(server->gamePort);
        ASSERT_TRUE(asker.Send(AskForTheList("ann2")));
        EXPECT_EQ(json::parse(ReceiveFrame(asker)).at(1).at("userNo"), 1);
    }
}

// A device's copy is checked only once the writes of the account's copy that came before it are on disk: against the
// copy that they leave, not against the one before them.
TEST(HostilePeersOnASlowDisk, ACopyIsCheckedAgainstTheCopyThatTheWritesBeforeItLeave) {
    TemporaryFolder folder;
    const ServerProcess server(folder.Path(), 0, 500ms);
    const Login ann = LogIn(server.webPort, "ann", "one");
    const auto put = [&](const std::string& condition, const std::string& copy) {
        return Http(server.webPort, "PUT", ann.path, {ann.authorization, condition}, copy).status;
    };
    int first = 0;
    std::thread device([&] { first = put("If-None-Match: *", R"({"v":1})"); });
    std::this_thread::sleep_for(100ms);  // its write waits for the slow commit
    EXPECT_EQ(put("If-Match: *", R"({"v":2})"), 200);
    EXPECT_EQ(put("If-None-Match: *", R"({"v":3})"), 412);
    device.join();
    EXPECT_EQ(first, 200);
    EXPECT_EQ(Http(server.webPort, "GET", ann.path, {ann.authorization}).body, R"({"v":2})");
}

// Logins and cloud copies are written through the reports' queue, so that however slow the disk, another player waits
// for none of them, while each is answered only once it is on disk; and a device's copy is checked against the copy
// that the writes before it left, so that two devices that saw one copy never both replace it.
TEST(HostilePeersOnASlowDisk, LoginsAndCloudCopiesWithoutEndKeepNoOtherPlayerWaitingAndReplaceOnlyTheCopySeen) {
    constexpr auto kCommitDelay = 300ms;
    constexpr int kPlayers = 4;  // who log in again and again
    constexpr int kDevices = 4;  // of one account, each reading the copy and replacing it, again and again
    TemporaryFolder folder;
    std::optional<ServerProcess> server(std::in_place, folder.Path(), 0, kCommitDelay);
    const std::uint16_t port = server->webPort;
    const Login ann = LogIn(port, "ann", "one");
    std::mutex mutex;
    std::map<std::string, std::string> saved;               // the copies answered 200, by their tags
    std::vector<std::string> replaced;                      // the tags that those copies were sent with
    std::vector<std::pair<std::string, std::string>> read;  // tags and copies
    int logins = 0, failures = 0;
    ExpectHarmless(*server, [&] {
        std::vector<std::thread> peers;
        for (int player = 0; player < kPlayers; ++player) {
            peers.emplace_back([&, player] {
                for (const auto start = Clock::now(); Since(start) < 4s;) {
                    const int status = LogInStatus(port, "player" + std::to_string(player), "secret");
                    const std::lock_guard lock(mutex);
                    ++(status == 200 ? logins : failures);
                }
            });
        }
        for (int device = 0; device < kDevices; ++device) {
            peers.emplace_back([&, device] {
                const auto start = Clock::now();
                for (int i = 0; Since(start) < 4s; ++i) {
                    const HttpReply copy = Http(port, "GET", ann.path, {ann.authorization});
                    const auto seen = copy.headers.find("ETag");
                    const std::string condition =
                        seen == copy.headers.end() ? "If-None-Match: *" : "If-Match: " + seen->second;
                    const std::string mine = json{{"device", device}, {"save", i}}.dump();
                    HttpReply put = Http(port, "PUT", ann.path, {ann.authorization, condition}, mine);
                    const std::lock_guard lock(mutex);
                    if (copy.status != 200 || (put.status != 200 && put.status != 412)) ++failures;
                    if (seen != copy.headers.end()) read.emplace_back(seen->second, copy.body);
                    if (put.status == 200) {
                        saved[put.headers["ETag"]] = mine;
                        replaced.push_back(condition);
                    }
                }
            });
        }
        for (std::thread& peer : peers) peer.join();
    });
    EXPECT_EQ(failures, 0);
    EXPECT_GE(logins, kPlayers);
    EXPECT_GE(saved.size(), 4U);
    // Each copy replaced another that no other replaced, and every copy came with its own tag.
    EXPECT_EQ(std::set(replaced.begin(), replaced.end()).size(), replaced.size());
    for (const auto& [tag, copy] : read) EXPECT_EQ(saved[tag], copy) << tag;

    // Ended at once: what was answered is on disk.
    HttpReply last = Http(port, "GET", ann.path, {ann.authorization});
    EXPECT_EQ(saved[last.headers["ETag"]], last.body);
    server.reset();
    server::Database database(folder.Path() + "/server.sqlite");
    EXPECT_EQ(database.Run("SELECT record FROM records"), (std::vector<server::Database::Row>{{last.body}}));
    const auto tokens = database.Run("SELECT count(*) FROM tokens");
    EXPECT_EQ(std::get<std::int64_t>(tokens.at(0).at(0)), logins + 1);
}

// Out of descriptors, the server neither spins nor stops taking peers for good.
TEST(HostilePeersAtTheDescriptorLimit, APortRecoversOnceDescriptorsAreFree) {
    TemporaryFolder folder;
    const ServerProcess server(folder.Path(), 64);
    {
        std::vector<std::unique_ptr<Peer>> crowd;
        for (int i = 0; i < 200; ++i) crowd.push_back(std::make_unique<Peer>(i % 2 ? server.gamePort : server.webPort));
        std::this_thread::sleep_for(200ms);
        const auto before = server.Work();
        std::this_thread::sleep_for(1s);
        EXPECT_LT(server.Work() - before, 250ms);
    }
    const auto start = Clock::now();
    int status = 0;
    while ((status = Http(server.webPort, "GET", "/version").status) != 200 && Since(start) < 10s) continue;
    EXPECT_EQ(status, 200);
    Peer game(server.gamePort);
    EXPECT_TRUE(HeartBeats(game));
    EXPECT_LT(Since(start), kLongestWait);
}

TEST(HostilePeersFiles, TheServersFolderAndFilesAreItsOwnersAlone) {
    TemporaryFolder home;
    const std::filesystem::path folder = std::filesystem::path(home.Path()) / "data";
    std::filesystem::create_directory(folder);
    std::filesystem::permissions(folder, std::filesystem::perms(0755));
    // As an older server left them.
    for (const char* name : {"server.sqlite", "server.sqlite-journal"}) {
        std::ofstream{folder / name};
        std::filesystem::permissions(folder / name, std::filesystem::perms(0644));
    }
    const ServerProcess server(folder);
    const Login ann = LogIn(server.webPort, "ann", "one");
    EXPECT_EQ(Http(server.webPort, "PUT", ann.path, {ann.authorization, "If-None-Match: *"}, "{}").status, 200);
    EXPECT_EQ(PermissionsOf(folder), 0700U);
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        EXPECT_EQ(PermissionsOf(file.path()), 0600U) << file.path();
    }
}

// Whether the process holds a lock of SQLite's on the file, as the kernel lists them.
bool HoldsALock(pid_t process, const std::filesystem::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) return false;
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields(line);
        std::string number, kind, advisory, mode, device;
        pid_t holder = 0;
        fields >> number >> kind >> advisory >> mode >> holder >> device;
        if (kind == "POSIX" && holder == process && device.ends_with(':' + std::to_string(status.st_ino))) return true;
    }
    return false;
}

// Another process that opens the database and closes it again, as a second server does that finds the ports taken, or a
// plain look with SQLite, finds the running server's lock and leaves its log alone; so every write that the server
// answers is there at its next start, even when it started over a log that the last one left behind.
TEST(HostilePeersBesideTheServer, AnotherProcessThatOpensTheDatabaseCostsNoAnsweredWrite) {
    for (const bool secondServer : {true, false}) {
        SCOPED_TRACE(secondServer ? "a second server" : "a plain open and close");
        TemporaryFolder folder;
        const std::filesystem::path file = folder.Path() + "/server.sqlite";
        std::optional<ServerProcess> server(std::in_place, folder.Path());
        const Login ann = LogIn(server->webPort, "ann", "one");
        server.emplace(folder.Path());  // the last one was killed
        ASSERT_TRUE(std::filesystem::exists(file.string() + "-wal"));
        const Login bob = LogIn(server->webPort, "bob", "two");
        EXPECT_TRUE(HoldsALock(server->Id(), file));

        if (secondServer) {
            EXPECT_EQ(
                ServerProcess::RunToItsEnd({"--data", folder.Path(), "--game-port", std::to_string(server->gamePort),
                                            "--web-port", std::to_string(server->webPort)}),
                1);
        } else {
            sqlite3* database = nullptr;
            ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
            EXPECT_EQ(sqlite3_exec(database, "SELECT count(*) FROM accounts", nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(database);
        }
        EXPECT_TRUE(HoldsALock(server->Id(), file));
        const Login cid = LogIn(server->webPort, "cid", "three");
        EXPECT_EQ(Http(server->webPort, "PUT", cid.path, {cid.authorization, "If-None-Match: *"}, R"({"v":3})").status,
                  200);
        EXPECT_EQ(Http(server->webPort, "POST", "/social/logout", {}, json{{"token", bob.token}}.dump()).status, 200);
        Peer reporter(server->gamePort);
        ASSERT_TRUE(reporter.Send(Report("cid", "cid", 300) + AskForTheList("cid")));
        EXPECT_EQ(json::parse(ReceiveFrame(reporter)).at(1).at("userNo"), 1);

        server.emplace(folder.Path());
        const auto account = [&](const Login& login) {
            return Http(server->webPort, "GET", "/account", {login.authorization}).status;
        };
        EXPECT_EQ(account(ann), 200);
        EXPECT_EQ(account(bob), 403);  // logged out
        EXPECT_EQ(account(cid), 200);
        EXPECT_EQ(Http(server->webPort, "GET", cid.path, {cid.authorization}).body, R"({"v":3})");
        Peer asker(server->gamePort);
        ASSERT_TRUE(asker.Send(AskForTheList("cid")));
        EXPECT_EQ(json::parse(ReceiveFrame(asker)).at(1).at("userNo"), 1);
    }
}

// In this process, with little patience.
class ImpatientServer : public testing::Test {
protected:
    TemporaryFolder folder;
    server::LocalServer server{{.databasePath = folder.Path() + "/server.sqlite",
                                .gamePort = 0,
                                .webPort = 0,
                                .patience = std::chrono::milliseconds(300)}};
};

TEST_F(ImpatientServer, LetsSilentAndHalfSentPeersGo) {
    const struct {
        std::uint16_t port;
        std::string sent;
    } peers[] = {
        {server.GamePort(), ""},
        {server.GamePort(), EncodeFrame(R"(["heart_beat",{}])").substr(0, 7)},
        {server.WebPort(), ""},
        {server.WebPort(), "GET /version HTTP/1.1\r\nHo"},
        {server.WebPort(), "PUT /users/x HTTP/1.1\r\nContent-Length: 10\r\n\r\n{"},
    };
    for (const auto& peer : peers) {
        SCOPED_TRACE(peer.sent);
        Peer silent(peer.port);
        silent.Send(peer.sent);
        EXPECT_TRUE(silent.IsClosedWithin(3s));
    }
}

TEST_F(ImpatientServer, ACloudCopyIsReplacedOnlyByADeviceThatSawTheLatest) {
    const std::uint16_t port = server.WebPort();
    const Login ann = LogIn(port, "ann", "one");
    EXPECT_EQ(LogIn(port, "\u2067ann\n", "one").path, ann.path);
    const auto put = [&](const std::string& condition, const std::string& record) {
        std::vector<std::string> headers{ann.authorization};
        if (!condition.empty()) headers.push_back(condition);
        return Http(port, "PUT", ann.path, headers, record);
    };
    EXPECT_EQ(put("", R"({"v":1})").status, 428);
    EXPECT_EQ(put(R"(If-Match: "0")", R"({"v":1})").status, 412);
    EXPECT_EQ(put("If-Match: *", R"({"v":1})").status, 412);
    const HttpReply first = put("If-None-Match: *", R"({"v":1})");
    ASSERT_EQ(first.status, 200);
    EXPECT_EQ(put("If-None-Match: *", R"({"v":0})").status, 412);

    // Two devices read the same copy; the first to write wins, and the other learns that it came too late.
    const HttpReply read = Http(port, "GET", ann.path, {ann.authorization});
    EXPECT_EQ(read.headers.at("ETag"), first.headers.at("ETag"));
    const HttpReply newer = put("If-Match: " + read.headers.at("ETag"), R"({"v":2})");
    ASSERT_EQ(newer.status, 200);
    EXPECT_NE(newer.headers.at("ETag"), first.headers.at("ETag"));
    EXPECT_EQ(put("If-Match: " + read.headers.at("ETag"), R"({"v":1.5})").status, 412);
    EXPECT_EQ(put(R"(If-Match: "0", )" + newer.headers.at("ETag"), "[]").status, 400);

    const HttpReply latest = Http(port, "GET", ann.path, {ann.authorization});
    EXPECT_EQ(latest.body, R"({"v":2})");
    EXPECT_EQ(latest.headers.at("ETag"), newer.headers.at("ETag"));
}

TEST_F(ImpatientServer, WaitsForAWholeFrameOrBodyOnlyItsPatienceHoweverSlowlyItComes) {
    const Login ann = LogIn(server.WebPort(), "ann", "one");
    const struct {
        std::uint16_t port;
        std::string head;
    } peers[] = {
        {server.GamePort(), std::string("\xE8\x03\0\0\x02", 5)},  // a frame of 1,000 bytes
        {server.WebPort(), "PUT " + ann.path + " HTTP/1.1\r\nIf-None-Match: *\r\n" + ann.authorization +
                               "\r\nContent-Length: 100\r\n\r\n"},
    };
    for (const auto& peer : peers) {
        SCOPED_TRACE(peer.head);
        Peer slow(peer.port);
        slow.Send(peer.head);
        const auto start = Clock::now();
        bool closed = false;
        for (int i = 0; i < 40 && !closed; ++i) closed = !slow.Send(" ") || slow.IsClosedWithin(100ms);
        EXPECT_TRUE(closed);
        EXPECT_LT(Since(start), 1500ms);
    }
}

TEST_F(ImpatientServer, RefusesUnknownCodingsOtherAccountsUploadsAndInvisibleNamesUnread) {
    const std::uint16_t port = server.WebPort();
    const Login ann = LogIn(port, "ann", "one");
    const Login bob = LogIn(port, "bob", "two");
    const std::string next = "GET /version HTTP/1.1\r\n\r\n";
    const std::pair<std::string, int> requests[] = {
        {"GET /version HTTP/1.1\r\nTransfer-Encoding: chunked, identity\r\n\r\n" + next, 400},
        {"GET /version HTTP/1.1\r\nTransfer-Encoding: xchunked\r\n\r\n" + next, 400},
        {"GET /version HTTP/1.1\r\nTransfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n\r\n" + next, 400},
        {"PUT " + ann.path + " HTTP/1.1\r\nIf-None-Match: *\r\n" + bob.authorization +
             "\r\nContent-Length: 1000\r\n\r\n",
         403},
    };
    for (const auto& [request, status] : requests) {
        SCOPED_TRACE(request);
        Peer peer(port);
        peer.Send(request);
        const HttpReply reply = ReadReply(peer);
        EXPECT_EQ(reply.status, status);
        EXPECT_EQ(reply.body.find("HTTP/1.1"), std::string::npos);  // nothing after it was served
    }

    for (const char* blank : {"\u200B\u200D", "\u3164", " \u0301\u00AD "}) {
        EXPECT_EQ(Http(port, "POST", "/social/login", {}, json{{"name", blank}, {"password", "x"}}.dump()).status, 403);
    }
    EXPECT_EQ(LogIn(port, "a\u200Bnn", "one").path, ann.path);
}

TEST(LocalServerTokens, ATokenOpensItsAccountForAMonthAfterItsLogin) {
    TemporaryFolder folder;
    std::atomic<std::int64_t> now = 1'800'000'000'000;
    server::LocalServer server{
        {.databasePath = folder.Path() + "/server.sqlite", .gamePort = 0, .webPort = 0, .unixMilliseconds = [&] {
             return now.load();
         }}};
    const std::uint16_t port = server.WebPort();
    const Login ann = LogIn(port, "ann", "one");
    now += server::Accounts::kTokenLifetime.count();
    EXPECT_EQ(Http(port, "GET", ann.path, {ann.authorization}).status, 200);
    ++now;
    EXPECT_EQ(Http(port, "GET", ann.path, {ann.authorization}).status, 403);
    EXPECT_EQ(Http(port, "GET", "/account", {ann.authorization}).status, 403);
    EXPECT_EQ(LogIn(port, "ann", "one").path, ann.path);
}
