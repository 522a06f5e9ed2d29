/*
 * Turns a social network's token into a signed-in cloud user. SocialSignIn_Click without a token
 * opens the network's login and calls itself again with the token granted, and SignIn then
 * presents that to the cloud service. The result goes to the waiting callback, or, when nobody
 * waits, a success starts a read of the cloud record.
 */
#include "online/account/AuthController.h"

#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/WebCall.h"
#include "online/account/DataController.h"
#include "online/account/SocialNetwork.h"

namespace {

constexpr auto kLoginTypeKey = "LoginType";
constexpr auto kSocialLogin = "social";

}  // namespace

void AuthController::Init() {
    if (std::exchange(tag_Init, true)) return;
    available = CloudService::IsAvailable();
    if (!available) return;
    SocialNetwork::Instance().hideGame.Subscribe(*this, [](bool hidden) { Time::SetScale(hidden ? 0 : 1); });
    // Must come before the automatic sign-in below, whose success leads to SyncNetData, which
    // refuses to read until this has run.
    DataController::Instance().Init();

    const std::string accessToken = SocialNetwork::CurrentAccessToken();
    if (accessToken.empty()) return;
    PlayerPrefs::SetString(kLoginTypeKey, kSocialLogin);
    SocialSignIn_Click(accessToken);
}

void AuthController::SocialSignIn_Click(const std::string& accessToken) {
    // A newer attempt replaces one still under way, so that an older answer cannot set the user
    // afterwards.
    signingIn.Stop();
    if (!available) {
        Report(false, "Not Init");
    } else if (!accessToken.empty()) {
        signingIn = StartRoutine(SignIn(accessToken));
    } else {
        SocialNetwork::Instance().LogIn([this](const std::string& granted) {
            granted.empty() ? Report(false, "cancelled") : SocialSignIn_Click(granted);
        });
    }
}

Routine AuthController::SignIn(std::string accessToken) {
    WebCall call(CloudService::SignIn(accessToken));
    co_await call.Finish(CloudService::kTimeoutSeconds);
    auto signedIn = CloudService::SignedInUser(call.Response(), accessToken);
    if (!signedIn) {
        Report(false, "the sign-in met an error");
        co_return;
    }
    // Signing in again to the same account keeps its record; another account must not inherit it.
    if (user && user->id != signedIn->id) DataController::Instance().Forget();
    user = std::move(signedIn);
    PlayerPrefs::SetString(kLoginTypeKey, kSocialLogin);
    PlayerPrefs::SetString("accountName", user->displayName);
    Report(true, "success");
}

void AuthController::Report(bool result, const std::string& message) {
    if (AuthCallback) {
        // Emptied before it is called, so a handler can set the callback for a further sign-in
        // without losing it.
        std::exchange(AuthCallback, {})(result, message);
    } else if (result) {
        DataController::Instance().SyncNetData(user->id);
    }
}

void AuthController::Logout_Click() {
    signingIn.Stop();
    if (PlayerPrefs::GetString(kLoginTypeKey, "guest") == kSocialLogin) SocialNetwork::Instance().LogOut();
    PlayerPrefs::SetString(kLoginTypeKey, "default");
    user.reset();
    // Transfers waiting their turn read the user when they resume, so they are stopped together
    // with the sign-out.
    DataController::Instance().Forget();
}
