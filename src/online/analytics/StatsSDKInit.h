#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/Singleton.h"

// The counted-event service: an event is a name, with at most a label or some attributes.
class StatsSDKInit : public SingletonMono<StatsSDKInit> {
public:
    using Attributes = std::map<std::string, std::string>;
    using SingletonMono::SingletonMono;

    static void SendEvent(const std::string& str);
    static void SendEvent(const std::string& str, std::string_view label);
    static void SendEvent(const std::string& eventId, const Attributes& attributes, int value = 1);

    // These only write a line to the log.
    static void SendUse(const std::string& item, int amount, double price);
    static void SendBonus(double coin, std::string_view source);
    static void SignIn();
    static void ADPay();

private:
    void OnCreated() override;
    void OnStarted() override;
};
