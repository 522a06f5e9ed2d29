/*
 * Turns typed properties into JSON and writes each tracking call to the journal. Event is the
 * centre: LifeEvent, Gained and Spent all end in it, and it adds the shared properties that
 * SetSuperProperties stored. The calls about the user and the identity go to the journal directly,
 * without those shared properties. Events sent before SetSuperProperties therefore lack them.
 */
#include "online/analytics/Track.h"

#include <nlohmann/json.hpp>

#include "foundation/player/GameDataController.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/util/EnumNames.h"
#include "online/analytics/Journal.h"

namespace Track {
namespace {

using Json = nlohmann::ordered_json;

constexpr auto kService = "tracking";

Properties superProperties;
std::function<Properties()> dynamicProperties;

Json ToJson(const Properties& properties) {
    Json object = Json::object();
    for (const Property& property : properties) {
        // Each alternative keeps its JSON type, so a whole number stays a number and a list of ids
        // an array. Of two properties with one name, the later wins.
        std::visit([&](const auto& value) { object[property.name] = value; }, property.value);
    }
    return object;
}

std::pair<const char*, double> NameAndBalance(Resource resource) {
    const LocalSelfJsonData& profile = PlayerPrfsTools::PlayData;
    if (resource == Resource::Diamond) return {"diamond", profile.diamond};
    if (resource == Resource::Point) return {"point", profile.talentPoint};
    return {"ticket", profile.freeWatchTicket};
}

// The amount is written as given, and change_type tells its direction. After 30 of 100 diamonds
// are spent, the profile already holds 70, so change_num is 30 and cur_count 70.
void ResourceChange(Resource resource, const char* change, double amount, std::string_view reason) {
    const auto [name, balance] = NameAndBalance(resource);
    Event("resource_change", {{"resource_type", name},
                              {"change_type", change},
                              {"change_num", amount},
                              {"cur_count", balance},
                              {"change_reason", reason}});
}

}  // namespace

void Event(const std::string& name, const Properties& properties) {
    // Merged from general to particular: a dynamic property replaces a fixed one of the same name,
    // and the event's own replaces both.
    Json all = ToJson(superProperties);
    // Asked anew for each event. Calling an empty std::function would throw, hence the test.
    if (dynamicProperties) all.update(ToJson(dynamicProperties()));
    all.update(ToJson(properties));
    Journal::Write(kService, "track", {{"event", name}, {"properties", all}});
}

void LifeEvent(const std::string& name, Properties properties) {
    // Put in front, so a "game_type" that the caller passes comes later and wins.
    properties.insert(properties.begin(), {"game_type", GameDataController::Instance().GetGameType()});
    Event(name, properties);
}

void Gained(Resource resource, double amount, std::string_view reason) {
    ResourceChange(resource, "获取", amount, reason);
}

void Spent(Resource resource, double amount, std::string_view reason) {
    ResourceChange(resource, "消耗", amount, reason);
}

std::string RankName() {
    const CurQualifyingMsg& grade = PlayerPrfsTools::PlayData.m_CurQualifyingMsg;
    return std::string(EnumName(grade.bigLv)).append(EnumName(grade.smallLv));
}

void UserSet(const Properties& properties) {
    Journal::Write(kService, "user_set", {{"properties", ToJson(properties)}});
}

// Differs from UserSet only in the call's name; a repeated call writes another line.
void UserSetOnce(const Properties& properties) {
    Journal::Write(kService, "user_set_once", {{"properties", ToJson(properties)}});
}

void UserAdd(const char* name, double amount) {
    Journal::Write(kService, "user_add", {{"properties", ToJson({{name, amount}})}});
}

void Identify(const std::string& guestId) {
    Journal::Write(kService, "identify", {{"id", guestId}});
}

void Login(const std::string& accountId) {
    Journal::Write(kService, "login", {{"id", accountId}});
}

void Logout() {
    // The empty braces make a null value, which Journal::Write passes over, so the line has no
    // further members.
    Journal::Write(kService, "logout", {});
}

void SetSuperProperties(Properties fixed, std::function<Properties()> dynamic) {
    // Both are replaced whole; nothing of an earlier call is kept.
    superProperties = std::move(fixed);
    dynamicProperties = std::move(dynamic);
}

}  // namespace Track
