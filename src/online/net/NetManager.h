#pragma once

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/Singleton.h"

class Connection;

// Hears the replies that it has registered for, on the main thread.
class IRecieveFromServer {
public:
    virtual void OnRecieve(const std::string& funcbody) = 0;

protected:
    ~IRecieveFromServer() = default;
};

// The client of the game server: one connection, kept alive by a heartbeat and restarted when it stops answering.
// GameServer.h has the messages.
class NetManager : public SingletonMono<NetManager> {
public:
    NetManager(ui::Node* parent, std::string name);
    ~NetManager() override;

    // A listener unregisters before it goes; calls that were still queued for it go with that.
    static void RegisterFromServer(IRecieveFromServer* ir, const std::string& funcName);
    static void UnRegisterFromServer(IRecieveFromServer* ir, const std::string& funcName);

    // Without a connection the message is lost, and a new connection is started. A connection that is still being
    // made sends it once it is up.
    void SocketSend(const std::string& funcName, const nlohmann::ordered_json& funcValue);
    void SendBeatToServer();

    // Ends when the connection is made or has failed.
    Routine InitSocket();
    void SocketQuit();
    bool ifIsInit() const { return isInit; }
    void SetIsInItFalse() { isInit = false; }

    // Whether a connect or a reply is still under way on the wire.
    bool IsWaiting() const;

private:
    struct WaitForSend {
        IRecieveFromServer* ir;
        std::string funcName;
        std::string jd;
    };

    void OnStarted() override;
    void OnUpdate() override;
    void OnApplicationQuit() override { SocketQuit(); }

    void Connect();
    void Reconnect();
    Routine SendEventListener(float net_WaitTime);
    Routine SendHeart();
    Routine DistributionMessageFormList();
    void Distribute(const std::string& text);
    void NetUpdate();

    static inline std::map<std::string, std::vector<IRecieveFromServer*>> funcDict;
    static inline std::deque<WaitForSend> waitforSend;

    std::mutex msgListMutex;
    std::vector<std::string> msgList;  // filled by the connections' threads, so it must outlive them
    std::shared_ptr<Connection> connection;
    std::vector<std::shared_ptr<Connection>> closing;  // kept until their threads have ended
    int repliesAskedFor = 0;                           // on this connection
    bool isInit = false;                               // a connection has been started and is taken to be usable
    bool isNeedListen = false;                         // a reply is awaited; any awaited reply clears it
    float tempTime = 0;
};
