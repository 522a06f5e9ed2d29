// Damaged replies from every service, to a signed-in player: start-up comes to the menu, the rank list shows what it
// gets, and after downloading the cloud copy the menu comes again.

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "Damage.h"
#include "Isolation.h"
#include "Menu.h"
#include "foundation/menu/MainCtrl.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "online/OnlineConfig.h"
#include "online/account/UserData.h"
#include "online/net/Frame.h"
#include "online/net/NetManager.h"
#include "support/Profiles.h"

namespace {

constexpr auto kRankList = R"(["get_user_ranklist_rsp", {"err": "ok", "userNo": 2, "ranklist": [
    {"No": 1, "province": "浙江省", "money": 5e9, "age": 60, "name": "远客", "value": 1},
    {"No": 2, "province": "", "money": 7, "age": 21, "name": "沈万三", "value": 2}]}])";
constexpr auto kNotices = R"({"notice": [{"title": "a", "content": "b", "titleUpdate": "c", "updateContent": "d",
    "date": "e"}]})";

// Plays the game server: sends those bytes to the first client, as soon as it has asked for a rank list.
void Serve(std::string bytes) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    // The port is left at zero, so bind takes any free one; getsockname then writes the chosen
    // port back into this address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* anyAddress = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener, anyAddress, size) || listen(listener, 8) || getsockname(listener, anyAddress, &size))
        std::abort();
    OnlineConfig::Instance().server_port = std::to_string(ntohs(address.sin_port));

    // Listening has begun by now, so a client that connects before accept runs is queued. The
    // thread outlives this call and therefore owns its copy of the bytes.
    std::thread([listener, bytes = std::move(bytes)] {
        const int client = accept(listener, nullptr, nullptr);
        std::string heard;
        // Reads a byte at a time until the text heard ends in "ranklist". A closed or failed
        // connection ends the loop too, and the bytes are sent regardless.
        for (char letter = 0; !heard.ends_with("ranklist") && read(client, &letter, 1) == 1;) heard += letter;
        // Without MSG_NOSIGNAL, a client that has already hung up would end the whole trial with
        // SIGPIPE.
        send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        shutdown(client, SHUT_WR);
    }).detach();
}

std::string CloudCopy() {
    // PlayData is shared by the whole game, so it is filled only while the record is made and then
    // reset, before any trial copies this process.
    PlayerPrfsTools::PlayData = MaxedProfile();
    std::string record = UserData::FromProfile("ann", "guest").ToJson();
    PlayerPrfsTools::PlayData = {};
    return record;
}

bool IsMenuUp() {
    return MainCtrl::instance && MainCtrl::hasLoad && !MainCtrl::duringLoad;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Menu menu;
    static const std::string cloudCopy = CloudCopy();
    TryInIsolation([&] {
        FuzzedDataProvider input(data, size);
        // Runs inside the trial, so that each process has its own port and thread, and before
        // StartUp, so that the port is set when the game connects.
        Serve(EncodeFrame(DamageJson(kRankList, input)));
        // Braced entries are evaluated in order, each drawing on the same input. The last takes
        // all that remains, so an entry added after it would get nothing.
        const std::pair<const char*, std::string> replies[] = {
            {"/users/", DamageJson(cloudCopy, input)},
            {"time5a", "t=" + DamageJson("1767585600000", input)},
            {"/version", DamageJson(R"({"version": "1.0.1"})", input)},
            {"/notices", "\xEF\xBB\xBF" + DamageJson(kNotices, input)},
            {"/account", DamageJson(R"({"id": "ann", "name": "ann"})", input)},
            {"/location", DamageJson(R"({"content": {"address_detail": {"province": "浙江省"}}})", input)},
            {"/ip", input.ConsumeRemainingBytesAsString()},
        };
        int patience = 200;  // real milliseconds for the socket, in all: heartbeats are never answered
        // Holds the replies and the patience by reference, so frames may run only while this
        // trial's locals live. If one frame uses 150 of the 200 waits, 50 are left for all later
        // ones.
        menu.game.beforeFrame = [&] {
            for (const auto& [address, body] : replies) menu.game.web.Answer(address, {200, body});
            for (; patience > 0 && NetManager::Instance().IsWaiting(); --patience) usleep(1000);
        };

        // The temporary stream closes at the end of this statement, so the token is on file before
        // StartUp.
        std::ofstream(menu.saveFolder.Path() + "/social-login") << "token";
        StoreProfile(menu.preferences, MaxedProfile());
        if (!menu.game.StartUp() || !menu.Open("main/btnRanklist")) return false;
        menu.game.Frames(10);
        if (!menu.Open("main/btnMenu") || !menu.Open("settings/btnAccount")) return false;
        // Neither result fails the trial: damaged replies may leave nothing to download.
        if (menu.Open("account/downLoad_Btn")) menu.Open("m_Dealt/btnOK");
        menu.game.Frames(10);
        return menu.game.WaitUntil(IsMenuUp);
    });
    return 0;
}
