#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// The event-tracking service: named events with typed properties, and properties of the player.
//
//     Track::Event("level_up", {{"new_level", level}});
//     Track::LifeEvent("user_Bet", {{"result", won}});
//     Track::Spent(Track::Resource::Diamond, price, "兑换");
namespace Track {

struct Property {
    template <std::integral Whole>
    Property(const char* name, Whole number) : name(name), value(static_cast<std::int64_t>(number)) {}
    Property(const char* name, bool flag) : name(name), value(flag) {}
    Property(const char* name, double number) : name(name), value(number) {}
    Property(const char* name, const char* text) : name(name), value(std::string(text)) {}
    Property(const char* name, std::string_view text) : name(name), value(std::string(text)) {}
    Property(const char* name, std::vector<int> ids) : name(name), value(std::move(ids)) {}

    std::string name;
    std::variant<bool, std::int64_t, double, std::string, std::vector<int>> value;
};
using Properties = std::vector<Property>;

void Event(const std::string& name, const Properties& properties = {});
// An event that also carries the current life's mode as "game_type".
void LifeEvent(const std::string& name, Properties properties = {});

// "resource_change". Call these after the profile has changed: the new balance is read from it.
enum class Resource { Diamond, Point, Ticket };
void Gained(Resource resource, double amount, std::string_view reason);
void Spent(Resource resource, double amount, std::string_view reason);

// The profile's ranked grade as events name it, such as "QingtongLevel5".
std::string RankName();

// User properties.
void UserSet(const Properties& properties);
void UserSetOnce(const Properties& properties);
void UserAdd(const char* name, double amount);

// Identity: the guest id, and the cloud account.
void Identify(const std::string& guestId);
void Login(const std::string& accountId);
void Logout();

// What every event carries: fixed properties, and those that are asked for as it is sent.
void SetSuperProperties(Properties fixed, std::function<Properties()> dynamic);

}  // namespace Track
