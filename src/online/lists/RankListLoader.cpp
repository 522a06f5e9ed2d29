/*
 * Takes one request at a time from waiting to loaded or failed, with each change of state made by
 * Enter. Load ties the loader to one reply name and keeps the request, so the reconnect button can
 * send it again. The reply arrives through OnRecieve, while OnUpdate counts towards the time-out.
 */
#include "online/lists/RankListLoader.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "online/OnlineConfig.h"

namespace {

constexpr float limitTime = 10;  // seconds

}  // namespace

RankListLoader::RankListLoader(ui::Node* parent, std::string name,
                               std::function<void(const RankingListNationalData&)> onLoaded)
    : Panel(parent, std::move(name)), onLoaded(std::move(onLoaded)) {}

RankListLoader::~RankListLoader() {
    // NetManager holds a bare pointer to this listener, and would call a destroyed object if it
    // stayed registered.
    NetManager::UnRegisterFromServer(this, awaitedReply);
}

void RankListLoader::Load(std::string replyName, std::function<Routine()> request) {
    NetManager::UnRegisterFromServer(this, awaitedReply);
    awaitedReply = std::move(replyName);
    NetManager::RegisterFromServer(this, awaitedReply);
    send = std::move(request);
    GetFormerMsgFromServer();
}

void RankListLoader::GetFormerMsgFromServer() {
    if (!OnlineConfig::IsReachable()) {
        Log::Debug("没网");
        NetManager::Instance().SocketQuit();
        return Enter(State::Failed);
    }
    // Enter stops all routines, so the request has to be started after it.
    Enter(State::Waiting);
    StartRoutine(send());
}

void RankListLoader::OnUpdate() {
    if (state != State::Waiting) return;
    calTime += Time::DeltaTime();
    if (calTime >= limitTime) Enter(State::Failed);
}

void RankListLoader::OnRecieve(const std::string& funcbody) {
    if (state != State::Waiting) return;  // too late
    const auto list = RankingListNationalData::Read(funcbody);
    // A refusal leaves the list waiting, and the time-out tells of it; a reply that cannot be read ends the wait.
    if (!list || !list->IsOk()) Log::Debug("Rank jd analyze wrong,funcbody is :" + funcbody);
    if (!list) return Enter(State::Failed);
    if (!list->IsOk()) return;
    // Set before the callback, so HasLoaded already holds while onLoaded runs.
    Enter(State::Loaded);
    onLoaded(*list);
}

void RankListLoader::Enter(State next) {
    StopAllRoutines();
    state = next;
    calTime = 0;
    objLoading.SetActive(state == State::Waiting);
    objNetUnsteady.SetActive(state == State::Failed);
}
