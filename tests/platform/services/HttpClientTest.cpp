/*
 * Runs the web client against local peers whose handlers send endless, slow, redirecting or
 * malformed replies, and checks what the client hands back, how long it took and how much memory
 * it held. A test sends through Fetch, Ask or the client itself, then calls Poll() until the
 * callback has stored its answer or a deadline passes. A status of 0 stands for an exchange that
 * was refused or given up. The peers' counters and flags show what crossed the wire, and the
 * fixture's log lines show why a request was kept back.
 */
#include "platform/services/HttpClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "support/WebPeers.h"

namespace {

using testing::HasSubstr;

// The web client alone, against servers that send without end or without haste. The game's thread is as busy as at
// start-up, where a frame may take a tenth of a second.
class WebReplies : public testing::Test {
protected:
    // A line at Error level fails the running test at once, whichever test it is. Other lines are
    // only kept, so a reason that a test looks for in them has to be logged at a lower level.
    WebReplies() {
        Log::Redirect([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) ADD_FAILURE() << line;
            logged.emplace_back(line);
        });
    }
    // The sink captures this, so it is replaced here, while the list it writes to still exists;
    // the members are destroyed after this body.
    ~WebReplies() override { Log::Redirect({}); }

    // Sends the request to each, the path after its address, and waits for all the answers, or the time.
    std::vector<std::optional<engine::WebResponse>> Fetch(const std::vector<const HostileWeb*>& peers,
                                                          std::chrono::seconds patience,
                                                          const engine::WebRequest& request = {"/notices"}) {
        // Sized before anything is sent, because the callbacks write by index into this vector. An
        // entry still empty at the end means that its peer's answer did not come in time.
        std::vector<std::optional<engine::WebResponse>> responses(peers.size());
        for (std::size_t i = 0; i < peers.size(); ++i) {
            // A copy for each peer: the request's url holds just the path, and "/notices" becomes
            // the peer's address followed by "/notices".
            engine::WebRequest toPeer = request;
            toPeer.url = peers[i]->Url() + request.url;
            http.Send(toPeer, [&responses, i](engine::WebResponse answer) { responses[i] = std::move(answer); });
        }
        const auto answered = [&] {
            return std::ranges::all_of(responses, [](const auto& r) { return r.has_value(); });
        };
        // The sleep comes before each Poll(), so replies pile up for 100 ms at a time, about ten
        // rounds a second. The deadline is read between rounds, so a wait may run over by one
        // round.
        for (const QDeadlineTimer deadline(patience); !answered() && !deadline.hasExpired();) {
            QThread::msleep(100);
            Poll();
        }
        return responses;
    }
    // Sends the request as it is and waits for its answer, or the time.
    std::optional<engine::WebResponse> Ask(const engine::WebRequest& request, std::chrono::seconds patience) {
        // Unlike Fetch, this leaves the url untouched, so a malformed address reaches the client
        // as written, and it polls without sleeping.
        std::optional<engine::WebResponse> response;
        http.Send(request, [&response](engine::WebResponse answer) { response = std::move(answer); });
        for (const QDeadlineTimer deadline(patience); !response && !deadline.hasExpired();) Poll();
        return response;
    }

    // QCoreApplication keeps a reference to argc, so argc is declared first and outlives it. The
    // client comes after the application for the same reason: members are destroyed in reverse
    // order.
    int argc = 0;
    QCoreApplication application{argc, nullptr};
    platform::HttpClient http;
    std::vector<std::string> logged;
    Watchdog watchdog{1LL << 30};
};

TEST_F(WebReplies, AnEndlessReplyIsHeldNoLongerThanTheLargestThatIsTaken) {
    // With neither a length nor chunks, the body would end only when the connection closes, and
    // the peer goes on in blocks of 65,536 bytes until a send fails.
    HostileWeb peer([](HostileWeb::Talk& talk) {
        const std::string filler(1 << 16, 'a');
        if (talk.Send("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\n"))
            while (talk.Send(filler)) continue;
    });
    // The peak is reset and the baseline read once the peer exists, so that the difference below
    // covers the fetch.
    Memory::ResetPeak();
    const std::int64_t before = Memory::Resident();
    const auto responses = Fetch({&peer}, std::chrono::seconds(20));
    ASSERT_TRUE(responses[0]);
    EXPECT_EQ(responses[0]->status, 0);
    EXPECT_LT(Memory::Peak() - before, kMostBytes);
    // Bytes may sit in socket buffers without the client having taken them, so the peer may send
    // more than the limit, but less than twice as much.
    EXPECT_LT(peer.sent, 2 * platform::HttpClient::kMaxReplyBytes);
}

TEST_F(WebReplies, AnExchangeIsGivenUpAtItsDeadlineHoweverSlowlyTheBytesCome) {
    // Builds a handler that sends the start, then one more piece after each pause, until a wait or
    // a send fails. It captures by value because the handler outlives this call.
    const auto trickle = [](std::string start, std::string more, std::chrono::milliseconds every) {
        return [=](HostileWeb::Talk& talk) {
            if (talk.Send(start))
                while (talk.Wait(every) && talk.Send(more)) continue;
        };
    };
    // Three replies that never finish: a head that gains a line every half second, interim answers
    // 5 ms apart with no final one, and a body that would need 500,000 seconds for its million
    // bytes. Something keeps arriving, so a timer restarted by new data would not end them.
    const HostileWeb head(trickle("HTTP/1.1 200 OK\r\n", "X-Pad: a\r\n", std::chrono::milliseconds(500)));
    const HostileWeb interim(trickle({}, "HTTP/1.1 100 Continue\r\n\r\n", std::chrono::milliseconds(5)));
    const HostileWeb body(
        trickle("HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n", "a", std::chrono::milliseconds(500)));
    const auto start = std::chrono::steady_clock::now();
    // All three run at once, so the time measured is that of the slowest and not their sum.
    const auto responses = Fetch({&head, &interim, &body}, std::chrono::seconds(50));
    const auto taken = std::chrono::steady_clock::now() - start;
    for (const auto& response : responses) {
        ASSERT_TRUE(response);
        EXPECT_EQ(response->status, 0) << response->body;
    }
    EXPECT_LT(taken, std::chrono::milliseconds(platform::HttpClient::kExchangeMilliseconds + 3000));
}

TEST_F(WebReplies, AnEndlessReplyToARequestWithABodyIsHeldNoLongerThanAGetsIs) {
    // The two ways a body can go on without end: chunks, and no stated length. The chunk size is
    // hexadecimal, 10000 being 65,536, and has to match the 1 << 16 bytes of filler after it.
    const struct {
        const char* method;
        const char* head;
        std::string filler;
    } cases[] = {
        {"POST", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n",
         "10000\r\n" + std::string(1 << 16, 'a') + "\r\n"},
        {"PUT", "HTTP/1.1 200 OK\r\n\r\n", std::string(1 << 16, 'a')},
    };
    for (const auto& reply : cases) {
        const char* method = reply.method;
        HostileWeb peer([&reply](HostileWeb::Talk& talk) {
            if (talk.Send(reply.head))
                while (talk.Send(reply.filler)) continue;
        });
        // Reset for each case, or the peak of the POST would be counted against the PUT.
        Memory::ResetPeak();
        const std::int64_t before = Memory::Resident();
        const auto responses =
            Fetch({&peer}, std::chrono::seconds(20), {.url = "/social/login", .method = method, .body = "name=ann"});
        ASSERT_TRUE(responses[0]) << method;
        EXPECT_EQ(responses[0]->status, 0) << method;
        EXPECT_LT(Memory::Peak() - before, kMostBytes) << method;
        EXPECT_LT(peer.sent, 2 * platform::HttpClient::kMaxReplyBytes) << method;
    }
}

// A head, or interim answers, that come as fast as the game reads: they are given up by their size, and then the game
// reads the connection no longer.
TEST_F(WebReplies, AHeadIsGivenUpHoweverFastItComes) {
    // Like a trickle without the pauses: the handler sends as fast as the connection takes it.
    const auto pour = [](std::string start, std::string more) {
        return [=](HostileWeb::Talk& talk) {
            if (talk.Send(start))
                while (talk.Send(more)) continue;
        };
    };
    const std::string pad(1 << 12, 'a');
    // Many complete header lines of about 4 KB, against one header line below that never ends. A
    // limit on single lines would miss the first, and a count of lines would miss the second.
    const HostileWeb lines(pour("HTTP/1.1 200 OK\r\n", "X-Pad: " + pad + "\r\n"));
    const HostileWeb line(pour("HTTP/1.1 200 OK\r\nX-Pad: ", pad));
    std::string interims;
    // One interim answer is 25 bytes, so 64 of them make 1,600 bytes a send rather than a tiny
    // write for each.
    for (int i = 0; i < 64; ++i) interims += "HTTP/1.1 100 Continue\r\n\r\n";
    const HostileWeb interim(pour({}, interims));
    const std::vector<const HostileWeb*> peers{&lines, &line, &interim};

    Memory::ResetPeak();
    const std::int64_t before = Memory::Resident();
    const auto start = std::chrono::steady_clock::now();
    const auto responses = Fetch(peers, std::chrono::seconds(50));
    const auto taken = std::chrono::steady_clock::now() - start;
    for (const auto& response : responses) {
        ASSERT_TRUE(response);
        EXPECT_EQ(response->status, 0);
    }
    // Done in under half the time allowed for a head, the exchanges cannot have been ended by that
    // deadline, which leaves their size.
    EXPECT_LT(taken, std::chrono::milliseconds(platform::HttpClient::kHeaderMilliseconds / 2)) << "by their size";
    // Gives the peers a second to notice that their sends fail. Poll() is not called here, so the
    // close must not depend on another round of it.
    for (const QDeadlineTimer hangUp(1000); !hangUp.hasExpired();) QThread::msleep(10);
    for (const HostileWeb* peer : peers) {
        EXPECT_TRUE(peer->over) << "the connection is still being read, " << peer->sent << " bytes so far";
        // The bound is 16,777,216 bytes for each peer.
        EXPECT_LT(peer->sent, 16 << 20) << "what the sockets hold, and no more";
    }
    EXPECT_LT(Memory::Peak() - before, kMostBytes);
}

// A redirect to another origin takes neither the token nor the body there, and is answered as no answer.
TEST_F(WebReplies, ARedirectIsFollowedOnlyWithinItsOrigin) {
    // The first two cases change the host and keep the port, the third changes the port alone. The
    // last changes the scheme, and the port with it, since two servers cannot share one address
    // and port.
    const struct {
        const char* method;
        int status;
        const char* scheme;
        const char* host;
        bool samePort;  // else another port
    } cases[] = {{"GET", 302, "http", "127.0.0.2", true},
                 {"POST", 307, "http", "127.0.0.2", true},
                 {"PUT", 308, "http", "127.0.0.1", false},
                 {"POST", 307, "https", "127.0.0.1", false}};
    for (const auto& redirect : cases) {
        const auto& [method, status, scheme, host, samePort] = redirect;
        // The two servers need each other's port: elsewhere may have to take the origin's, and the
        // origin's redirect names elsewhere's. The origin is therefore made first and reads this
        // value when a request comes, so it must be stored before Fetch.
        std::atomic<std::uint16_t> elsewherePort = 0;
        HostileWeb origin([&redirect, &elsewherePort](HostileWeb::Talk& talk) {
            const std::string location = std::string(redirect.scheme) + "://" + redirect.host + ":" +
                                         std::to_string(elsewherePort) + "/users/ann";
            // Content-Length: 0 completes the reply, so the client need not wait for the
            // connection to close.
            if (talk.Send("HTTP/1.1 " + std::to_string(redirect.status) + " -\r\nLocation: " + location +
                          "\r\nContent-Length: 0\r\n\r\n"))
                talk.Wait(std::chrono::seconds(10));
        });
        std::atomic<bool> authorized = false;
        std::atomic<bool> posted = false;
        HostileWeb elsewhere(
            [&](HostileWeb::Talk& talk) {
                // The name is searched in lower case although the request gives "Authorization".
                authorized = talk.head.find("authorization:") != std::string::npos;
                posted = talk.Receive(std::chrono::milliseconds(500)).find("word") != std::string::npos;
                talk.Send(WebPeer::Reply(200, "elsewhere"));
            },
            host, samePort ? origin.Port() : 0);
        elsewherePort = elsewhere.Port();

        const std::string body = std::string(method) == "GET" ? "" : "name=ann&password=word";
        const auto responses = Fetch(
            {&origin}, std::chrono::seconds(20),
            {.url = "/users/ann", .method = method, .body = body, .headers = {{"Authorization", "Bearer secret"}}});
        const std::string what = std::string(method) + " " + std::to_string(status) + " to " + elsewhere.Url();
        ASSERT_TRUE(responses[0]) << what;
        EXPECT_EQ(responses[0]->status, 0) << what;
        EXPECT_EQ(responses[0]->body, "") << what;
        EXPECT_FALSE(elsewhere.reached) << what;
        EXPECT_FALSE(authorized) << what;
        EXPECT_FALSE(posted) << what;
    }

    // Within its origin, a redirect takes the request there whole.
    WebPeer peer;
    // The final reply echoes path, token and body, so one comparison shows whether all three
    // survived the 307, which unlike a 302 obliges a client to keep the method and body.
    peer.answer = [&peer](const WebPeer::Request& request) {
        if (request.path == "/login")
            return "HTTP/1.1 307 -\r\nLocation: " + peer.Url() + "/there\r\nContent-Length: 0\r\n\r\n";
        return WebPeer::Reply(200, request.path + " " + request.headers.at("authorization") + " " + request.body);
    };
    std::optional<engine::WebResponse> response;
    http.Send({.url = peer.Url() + "/login",
               .method = "POST",
               .body = "name=ann",
               .headers = {{"Authorization", "Bearer secret"}}},
              [&response](engine::WebResponse answer) { response = std::move(answer); });
    for (const QDeadlineTimer deadline(10'000); !response && !deadline.hasExpired();) Poll();
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 200);
    EXPECT_EQ(response->body, "/there Bearer secret name=ann");
}

// The client writes the host and the body's length itself, and a header that is no token or holds a control would
// change the head: none of them goes out, nor the request, whose reason the log tells. What a head may hold goes out
// as it was given.
TEST_F(WebReplies, AHeaderThatCannotStandInTheHeadAsItIsKeepsTheRequestFromGoingOut) {
    // Four names that are no token, then names the client writes itself, with "host" showing that
    // case does not matter, then values with a control. Sent as it is, "1\r\nX-B: 2" would become
    // a second header line.
    const std::pair<std::string, std::string> refused[] = {
        {"X A", "1"},
        {"", "1"},
        {"X:A", "1"},
        {"X-\xE5\x90\x8D", "1"},
        {"Host", "elsewhere"},
        {"host", "elsewhere"},
        {"Content-Length", "5"},
        {"Transfer-Encoding", "chunked"},
        {"X-A", "1\r\nX-B: 2"},
        {"X-A", "a\tb"},
        {"X-A", "a\x7F"},
    };
    for (const auto& [name, value] : refused) {
        const std::string what = "'" + name + ": " + value + "'";
        const HostileWeb peer([](HostileWeb::Talk& talk) { talk.Send(WebPeer::Reply(200, "reached")); });
        // Emptied for each case, so that an earlier refusal cannot satisfy the search below.
        logged.clear();
        const auto responses = Fetch({&peer}, std::chrono::seconds(10), {.url = "/a", .headers = {{name, value}}});
        ASSERT_TRUE(responses[0]) << what;
        EXPECT_EQ(responses[0]->status, 0) << what;
        EXPECT_FALSE(peer.reached) << what;
        EXPECT_THAT(logged, testing::Contains(HasSubstr("a header that cannot be sent: " + name))) << what;
    }

    std::atomic<bool> verbatim = false;
    const HostileWeb peer([&verbatim](HostileWeb::Talk& talk) {
        // The line breaks on both sides make this match the whole header line, with nothing added,
        // quoted or trimmed. The name holds all the punctuation that a token allows.
        verbatim = talk.head.find("\r\nx-a!#$%&'*+-.^_`|~1: a b \"c\"\r\n") != std::string::npos;
        talk.Send(WebPeer::Reply(200, "reached"));
    });
    const auto responses =
        Fetch({&peer}, std::chrono::seconds(10), {.url = "/a", .headers = {{"X-A!#$%&'*+-.^_`|~1", "a b \"c\""}}});
    ASSERT_TRUE(responses[0]);
    EXPECT_EQ(responses[0]->body, "reached");
    EXPECT_TRUE(verbatim);
}

// An address that does not read as one, such as one whose port is past 65535, is refused before any connection is
// made, with its reason in the log.
TEST_F(WebReplies, AnInvalidAddressIsRefusedWithItsReason) {
    const HostileWeb peer([](HostileWeb::Talk& talk) { talk.Send(WebPeer::Reply(200, "reached")); });
    const std::string port = std::to_string(peer.Port());
    // A port of 40000 would become 105536 here, which cut down to 16 bits is 40000 again and would
    // reach the peer. The other two would reach it if the letter or the sign were skipped.
    for (const std::string& url : {"http://127.0.0.1:" + std::to_string(peer.Port() + 65536) + "/a",
                                   "http://127.0.0.1:" + port + "x/a", "http://127.0.0.1:-" + port + "/a"}) {
        logged.clear();
        const auto response = Ask({.url = url}, std::chrono::seconds(10));
        ASSERT_TRUE(response) << url;
        EXPECT_EQ(response->status, 0) << url;
        EXPECT_THAT(logged, testing::Contains(HasSubstr("not a valid address: " + url))) << url;
    }
    EXPECT_FALSE(peer.reached);
}

// A status is three digits from 100 to 599; any other is a broken reply, never an interim answer or a reply of its own.
TEST_F(WebReplies, AStatusOutsideWhatHttpKnowsIsABrokenReply) {
    const std::string ok = WebPeer::Reply(200, "ok");
    // A good reply follows the bad heads, so a client that took 000, 099 or 600 for an interim
    // answer would read on and report 200 instead of 0. The 100 shows that a real interim answer
    // is passed over, and 599 is the highest status still accepted.
    const struct {
        std::string bytes;
        int status;
    } cases[] = {
        {"HTTP/1.1 000 -\r\n\r\n" + ok, 0},          {"HTTP/1.1 099 -\r\n\r\n" + ok, 0},
        {"HTTP/1.1 600 -\r\n\r\n" + ok, 0},          {WebPeer::Reply(999, "ok"), 0},
        {"HTTP/1.1 100 Continue\r\n\r\n" + ok, 200}, {WebPeer::Reply(599, "ok"), 599},
    };
    for (const auto& reply : cases) {
        const HostileWeb peer([&reply](HostileWeb::Talk& talk) {
            if (talk.Send(reply.bytes)) talk.Wait(std::chrono::seconds(10));
        });
        const auto responses = Fetch({&peer}, std::chrono::seconds(10));
        ASSERT_TRUE(responses[0]) << reply.bytes;
        EXPECT_EQ(responses[0]->status, reply.status) << reply.bytes;
    }
}

}  // namespace
