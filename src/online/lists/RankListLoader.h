#pragma once

#include <functional>
#include <string>

#include "engine/Ui.h"
#include "online/net/NetManager.h"
#include "online/net/RankingListNationalData.h"

// Fetches a rank list from the game server, and shows that it is waiting or that no list came.
class RankListLoader : public ui::Panel, private IRecieveFromServer {
public:
    RankListLoader(ui::Node* parent, std::string name, std::function<void(const RankingListNationalData&)> onLoaded);
    ~RankListLoader() override;

    // Forgets any earlier request, so only a reply of that name is taken. The reconnect button asks again.
    void Load(std::string replyName, std::function<Routine()> request);
    // Whether a request for that reply is still under way, and so need not be sent again.
    bool IsWaitingFor(const std::string& replyName) const {
        return state == State::Waiting && awaitedReply == replyName;
    }
    bool IsWaiting() const { return state == State::Waiting; }
    // Whether the list of that reply is the one that was loaded last.
    bool HasLoaded(const std::string& replyName) const { return state == State::Loaded && awaitedReply == replyName; }

private:
    enum class State { Idle, Waiting, Loaded, Failed };

    void GetFormerMsgFromServer();
    void OnRecieve(const std::string& funcbody) override;
    // The time-out counts only the time in which the list can be seen.
    void OnUpdate() override;
    void Enter(State next);

    const std::function<void(const RankingListNationalData&)> onLoaded;
    std::function<Routine()> send;
    std::string awaitedReply;
    State state = State::Idle;
    float calTime = 0;  // seconds waited, while shown

    ui::Node objLoading{this, "objLoading", ui::hidden};
    ui::Node objNetUnsteady{this, "objNetUnsteady", ui::hidden};
    ui::Button btnReconnect{&objNetUnsteady, "btnReconnect", [this] { GetFormerMsgFromServer(); }};
};
