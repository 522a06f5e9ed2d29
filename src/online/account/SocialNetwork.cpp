/*
 * Runs the login dialog and keeps its access token in a file on this device. SocialNetwork::LogIn
 * hides the game and opens the dialog; OnClickOK checks the fields, Submit asks the server, and
 * Finish closes the dialog and hands over the token, empty when the player closed it. LogOut
 * deletes the file and has Revoke tell the server.
 */
#include "online/account/SocialNetwork.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/WebCall.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "online/Names.h"
#include "online/OnlineConfig.h"
#include "online/account/CloudService.h"

namespace {

constexpr std::size_t kMaxNameLength = 12;
constexpr int kRefused = 403;

std::string TokenPath() {
    return App::SavePath() + "/social-login";
}

// Where that fails, the player has to log in again at the next start.
void Remember(const std::string& accessToken) {
    using std::filesystem::perms;
    // Opening empties the file, and the token is written only once the permissions are narrowed.
    // If that fails, the file stays empty and CurrentAccessToken finds nobody logged in.
    std::ofstream file(TokenPath());
    std::error_code failure;
    std::filesystem::permissions(TokenPath(), perms::owner_read | perms::owner_write, failure);
    if (!failure) file << accessToken;
}

engine::WebRequest Post(const char* path, const nlohmann::json& body) {
    return {.url = OnlineConfig::Instance().social_url + path,
            .method = "POST",
            .body = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
            .headers = {{"Content-Type", "application/json"}}};
}

}  // namespace

void SocialLogin::Open(Callback callback) {
    done = std::move(callback);
    // Counted as the server keeps the name, so that each device cuts it at the same letter however it writes it.
    nameInput.SetCharacterLimit(kMaxNameLength, OnlineNames::Fit);
    txProblem.SetText({});
    // A dialog closed while a request was running never got its button back from Submit.
    btnOK.SetInteractable(true);
    SetActive(true);
}

void SocialLogin::OnClickOK() {
    SoundCtrl::Play(SoundType::Click);
    // The server finds the account by the name as both sides clean it.
    const std::string name = OnlineNames::Clean(nameInput.GetText());
    // A name that cleaning leaves empty counts as missing.
    const bool complete = !name.empty() && !passwordInput.GetText().empty();
    txProblem.SetText(complete ? "" : Util::ToLanguageText("tx_login_incomplete"));
    if (complete) StartRoutine(Submit(name, passwordInput.GetText()));
}

// Takes copies, since the routine goes on after the click handler has returned.
Routine SocialLogin::Submit(std::string name, std::string password) {
    btnOK.SetInteractable(false);
    WebCall call(Post("/social/login", {{"name", name}, {"password", password}}));
    co_await call.Finish(CloudService::kTimeoutSeconds);
    btnOK.SetInteractable(true);

    const engine::WebResponse& response = call.Response();
    if (response.Succeeded() && !response.body.empty() && CloudService::IsHeaderValue(response.body)) {
        Finish(response.body);
    } else {
        if (response.Succeeded()) Log::Warning("the login's token cannot be sent with a request");
        // Only a 403 reads as a refusal; a timeout, another error or an unusable token all show
        // "tx_login_noAnswer".
        txProblem.SetText(Util::ToLanguageText(response.status == kRefused ? "tx_login_refused" : "tx_login_noAnswer"));
    }
}

void SocialLogin::Finish(const std::string& accessToken) {
    passwordInput.SetText({});
    SetActive(false);
    // The member is emptied before the call, so the callback may open the dialog again.
    std::exchange(done, {})(accessToken);
    // Ends a Submit still waiting when the player closes the dialog, so a late reply cannot log
    // in. It comes last because accessToken may refer to the response that Submit holds.
    StopAllRoutines();
}

std::string SocialNetwork::CurrentAccessToken() {
    std::string accessToken;
    // A missing file leaves the string empty.
    std::ifstream(TokenPath()) >> accessToken;
    return CloudService::IsHeaderValue(accessToken) ? accessToken : "";
}

void SocialNetwork::LogIn(SocialLogin::Callback callback) {
    hideGame(true);
    socialLogin.Open([this, callback = std::move(callback)](const std::string& accessToken) {
        if (!accessToken.empty()) Remember(accessToken);
        hideGame(false);
        callback(accessToken);
    });
}

void SocialNetwork::LogOut() {
    // The token has to be read before its file is removed.
    StartRoutine(Revoke(CurrentAccessToken()));
    std::error_code ignored;
    std::filesystem::remove(TokenPath(), ignored);
}

Routine SocialNetwork::Revoke(std::string accessToken) {
    WebCall call(Post("/social/logout", {{"token", accessToken}}));
    co_await call.Finish(CloudService::kTimeoutSeconds);
}
