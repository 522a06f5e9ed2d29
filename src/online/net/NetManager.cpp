/*
 * Carries messages between the connection's thread and the listeners on the main thread. Received
 * bodies gather in msgList under a mutex; a routine takes them out in rounds, Distribute queues a
 * call for each listener of the name, and NetUpdate makes the calls. In the other direction,
 * SocketSend frames a message and starts a timer if its reply is awaited. A timer that runs out
 * unanswered, or a send that finds no usable connection, leads to Reconnect.
 */
#include "online/net/NetManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Time.h"
#include "online/OnlineConfig.h"
#include "online/net/Connection.h"
#include "online/net/Frame.h"
#include "online/net/JsonTools.h"

namespace {

constexpr float kTimeRate = 0.1f;  // seconds between two rounds of handing out replies
constexpr float kHeartbeatSeconds = 10;
// Frames received and not yet handed out. The server answers each request with one frame, and a round of handing out
// comes every 0.1 s, so a server that sends more than this is broken, and its connection is made anew.
constexpr std::size_t kMaxWaitingFrames = 64;

struct Awaited {
    std::string_view message;
    std::string_view reply;
    float timeout;
};

// Each row pairs a message with its reply and the seconds allowed for it. A message without a row
// is sent with no timer and is not counted in repliesAskedFor.
constexpr Awaited kAwaited[] = {
    {"get_user_ranklist", "get_user_ranklist_rsp", 10},
    {"get_user_ranklist_last", "get_user_ranklist_last_rsp", 10},
    {"report_user_plat_s1", "user_plat_rsp_s1", 10},
    {"report_user_plat_s2", "user_plat_rsp_s2", 10},
    {"report_user_plat_s3", "user_plat_rsp_s3", 10},
    {"report_user_plat_s4", "user_plat_rsp_s4", 10},
    {"heart_beat", "heart_beat_rsp", 3},
};

// The member pointer picks the column to search: message when sending, reply when receiving.
const Awaited* FindAwaited(std::string_view Awaited::*field, std::string_view name) {
    for (const Awaited& awaited : kAwaited) {
        if (awaited.*field == name) return &awaited;
    }
    return nullptr;
}

}  // namespace

NetManager::NetManager(ui::Node* parent, std::string name) : SingletonMono(parent, std::move(name)) {}

NetManager::~NetManager() = default;

void NetManager::OnStarted() {
    StartRoutine(DistributionMessageFormList());
    StartRoutine(InitSocket());
    StartRoutine(SendHeart());
}

void NetManager::OnUpdate() {
    // The destructor of a connection joins its thread, so letting go of it earlier could hold up
    // the main thread.
    std::erase_if(closing, [](const auto& old) { return old->HasThreadEnded(); });
    if (const auto failure = connection ? connection->TakeFailure() : std::nullopt) {
        Log::Debug((failure->whileSending ? "断线" : "game server: ") + failure->message);
        // Other failures leave isInit set; SocketSend then notices the closed state by itself.
        if (failure->whileSending) isInit = false;
    }
    NetUpdate();
}

void NetManager::RegisterFromServer(IRecieveFromServer* ir, const std::string& funcName) {
    funcDict[funcName].push_back(ir);
}

void NetManager::UnRegisterFromServer(IRecieveFromServer* ir, const std::string& funcName) {
    const auto listeners = funcDict.find(funcName);
    if (listeners == funcDict.end()) {
        Log::Debug("listener no regisrer " + funcName);
        return;
    }
    // Removes one registration per call, as a listener registered twice stands in the list twice.
    const auto first = std::find(listeners->second.begin(), listeners->second.end(), ir);
    if (first != listeners->second.end()) listeners->second.erase(first);
    std::erase_if(waitforSend, [&](const WaitForSend& call) { return call.ir == ir && call.funcName == funcName; });
}

void NetManager::SocketSend(const std::string& funcName, const nlohmann::ordered_json& funcValue) {
    if (!OnlineConfig::IsReachable()) return;
    // Comes before any change of state: writing the JSON throws on text that is not UTF-8, and
    // then no reply is counted and no timer started.
    std::string frame = EncodeFrame(JsonTools::JsonDataToJson(funcName, funcValue));
    // A connection that is still being made takes the frame and sends it once it is up.
    if (!isInit || !connection || connection->GetState() == Connection::State::Closed) {
        Log::Debug("重新建立链接");
        Reconnect();
        return;
    }
    if (const Awaited* awaited = FindAwaited(&Awaited::message, funcName)) {
        isNeedListen = true;
        ++repliesAskedFor;
        StartRoutine(SendEventListener(awaited->timeout));
    }
    connection->Send(std::move(frame));
}

void NetManager::SendBeatToServer() {
    SocketSend("heart_beat", nullptr);
}

Routine NetManager::InitSocket() {
    co_await NextFrame();
    if (!OnlineConfig::IsReachable()) co_return;
    // Tested after the wait for a frame, so if two of these routines start together, the second
    // finds the connection of the first and waits for it instead of making another.
    if (!isInit) Connect();
    // Holds its own reference, since SocketQuit or Connect may put away the member during the
    // wait.
    const std::shared_ptr<Connection> started = connection;
    while (started && started->GetState() == Connection::State::Connecting) co_await NextFrame();
}

void NetManager::Connect() {
    SocketQuit();
    const OnlineConfig& config = OnlineConfig::Instance();
    connection = std::make_shared<Connection>(config.server_host, config.server_port, [this](std::string text) {
        const std::lock_guard lock(msgListMutex);
        // With 64 bodies waiting, the next is refused and the connection closes.
        if (msgList.size() >= kMaxWaitingFrames) return false;
        msgList.push_back(std::move(text));
        return true;
    });
    // A new connection counts its frames from 0, and IsWaiting compares the two counts.
    repliesAskedFor = 0;
    // Keeps a timer left from the old connection from restarting this one before it has asked for
    // anything.
    isNeedListen = false;
    isInit = true;
}

void NetManager::Reconnect() {
    // InitSocket connects only when this is false.
    isInit = false;
    StartRoutine(InitSocket());
}

void NetManager::SocketQuit() {
    if (connection) {
        connection->Close();
        // The move leaves the member empty, so a second call finds nothing to close.
        closing.push_back(std::move(connection));
    }
    isInit = false;
}

bool NetManager::IsWaiting() const {
    if (!connection) return false;
    const Connection::State state = connection->GetState();
    // With 3 replies asked for and 2 frames received it is still waiting. Frames count on arrival,
    // so this can turn false before the listeners are called.
    return state == Connection::State::Connecting ||
           (state == Connection::State::Open && connection->FramesReceived() < repliesAskedFor);
}

Routine NetManager::SendEventListener(float net_WaitTime) {
    co_await Seconds(net_WaitTime);
    // A heartbeat sent at 10 s restarts the connection at 13 s if the flag is set at that moment.
    if (isNeedListen) Reconnect();
}

Routine NetManager::SendHeart() {
    while (true) {
        co_await Seconds(kHeartbeatSeconds);
        // After SocketQuit no beat goes out, so the heartbeat does not reopen what was stopped. If
        // the connection closed on a read error, isInit is still set, and the beat makes
        // SocketSend reconnect.
        if (isInit) SendBeatToServer();
    }
}

Routine NetManager::DistributionMessageFormList() {
    co_await NextFrame();
    while (true) {
        std::vector<std::string> texts;
        if (isInit) {
            const std::lock_guard lock(msgListMutex);
            // Swapping keeps the lock short: the connection's thread can add bodies while these
            // are split.
            texts.swap(msgList);
        }
        for (const std::string& text : texts) Distribute(text);
        co_await Seconds(kTimeRate);
    }
}

void NetManager::Distribute(const std::string& text) {
    const auto message = JsonTools::Split(text);
    if (!message) {
        Log::Debug("game server: dropped a message without a name or a body, or nested too deeply");
        return;
    }
    // Cleared before the search for listeners, since a heartbeat reply counts as a sign of life
    // even if nobody listens for it.
    if (FindAwaited(&Awaited::reply, message->name)) isNeedListen = false;
    const auto listeners = funcDict.find(message->name);
    if (listeners == funcDict.end()) return;
    for (IRecieveFromServer* ir : listeners->second) waitforSend.push_back({ir, message->name, message->body});
}

void NetManager::NetUpdate() {
    tempTime += Time::DeltaTime();
    if (tempTime <= kTimeRate) return;
    while (!waitforSend.empty()) {
        // Taken out of the queue before the call, because OnRecieve may unregister its listener,
        // which erases from this same queue.
        const WaitForSend call = std::move(waitforSend.front());
        waitforSend.pop_front();
        Log::Guard("not exit", [&] { call.ir->OnRecieve(call.jd); });
    }
    // Subtracting keeps the remainder: at 0.13 s, about 0.03 s counts towards the next round.
    tempTime -= kTimeRate;
}
