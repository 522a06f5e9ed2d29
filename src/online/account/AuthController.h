#pragma once

#include <optional>
#include <string>

#include "engine/Singleton.h"
#include "online/account/CloudService.h"

// Signs the player in to the cloud with a social network's login, and out again.
class AuthController : public SingletonMono<AuthController> {
public:
    using SingletonMono::SingletonMono;

    // Once. Signs in by itself when the social network still holds a login.
    void Init();
    // An empty token opens the social network's login first.
    void SocialSignIn_Click(const std::string& accessToken = {});
    void Logout_Click();

    static bool hasLogin() { return user.has_value(); }
    static const std::optional<CloudUser>& GetUser() { return user; }

    // Hears the next sign-in's result, and is then cleared. Without one, a success reads the cloud record.
    static inline CloudCallback AuthCallback;

private:
    Routine SignIn(std::string accessToken);
    static void Report(bool result, const std::string& message);

    static inline std::optional<CloudUser> user;
    bool tag_Init = false;
    bool available = false;
    RoutineHandle signingIn;
};
