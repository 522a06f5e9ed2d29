#pragma once

#include <functional>
#include <string>

#include "engine/Singleton.h"
#include "engine/Ui.h"

// Asks for a name and a password, and gets an access token for them. The first login under a name opens its account.
class SocialLogin : public ui::Dialog {
public:
    // Gets the token, or an empty one when the player gave up.
    using Callback = std::function<void(const std::string& accessToken)>;

    using Dialog::Dialog;
    void Open(Callback callback);

private:
    void OnClickOK();
    Routine Submit(std::string name, std::string password);
    void Finish(const std::string& accessToken);

    ui::InputField nameInput{this, "nameInput"};
    ui::InputField passwordInput{this, "passwordInput"};
    ui::Text txProblem{this, "txProblem"};
    ui::Button btnOK{this, "btnOK", [this] { OnClickOK(); }};
    ui::Button btnClose{this, "btnClose", [this] { Finish({}); }};
    Callback done;
};

// Stands in for a social network's login. As such a service does, it remembers who is logged in on this device: in a
// file that only its owner can read, apart from the game's preferences.
class SocialNetwork : public SingletonMono<SocialNetwork> {
public:
    using SingletonMono::SingletonMono;

    // Empty when nobody is logged in.
    static std::string CurrentAccessToken();
    void LogIn(SocialLogin::Callback callback);
    void LogOut();

    // Hears true when the network's own dialog covers the game, and false when it has gone.
    Event<bool> hideGame;

private:
    Routine Revoke(std::string accessToken);

    SocialLogin socialLogin{this, "socialLogin"};
};
