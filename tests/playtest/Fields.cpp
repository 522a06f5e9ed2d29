/*
 * Maps a script's field names to the places where the game keeps its values. A name is tried as a
 * value of the current life, then as a preference, and last as a path into the profile. The
 * profile is reached through its JSON form, so a new field needs no code here, and setting one
 * means converting the whole profile there and back.
 */
#include "Fields.h"

#include <nlohmann/json.hpp>

#include "engine/Format.h"
#include "engine/PlayerPrefs.h"
#include "engine/Utf8.h"
#include "foundation/menu/MainCtrl.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Player.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/profile/ProfileJson.h"
#include "ranked/grade/QualifyCtrl.h"

namespace {

using Json = nlohmann::json;

constexpr std::string_view kPreference = "pref.";

// Shared by reading and writing, so both know the same names; null sends the caller on to the next
// kind.
int* WholeFieldOfLife(const std::string& name) {
    if (name == "reputation") return &Player::Instance().reputation;
    if (name == "mood") return &Player::Instance().mood;
    if (name == "age") return &GameDataController::year;
    return nullptr;
}

Json& FieldOf(Json& profile, const std::string& name) {
    // "hookSave.money" becomes the pointer "/hookSave/money", and a number in the path picks an
    // element of a list. at() throws for a path that does not exist rather than adding it.
    return profile.at(Json::json_pointer("/" + utf8::Replace(name, ".", "/")));
}

}  // namespace

std::string GetField(const std::string& name) {
    if (name == "cash") return ToText(Player::Instance().money);
    if (const int* field = WholeFieldOfLife(name)) return ToText(*field);
    if (name.starts_with(kPreference)) return PlayerPrefs::GetString(name.substr(kPreference.size()));

    Json profile = Json::parse(ToJson(PlayerPrfsTools::PlayData));
    const Json& field = FieldOf(profile, name);
    if (field.is_number()) return ToText(field.get<double>());
    return field.is_string() ? field.get<std::string>() : field.dump();
}

void SetField(const std::string& name, const std::string& value) {
    if (name == "cash") {
        Player::Instance().money = std::stod(value);
    } else if (name == "targetSeason") {
        QualifyCtrl::Instance().targetSeason = std::stoi(value);
    } else if (name == "jealousy") {
        Player::Instance().fereIncidentChangeRate = std::stof(value);
    } else if (int* whole = WholeFieldOfLife(name)) {
        *whole = std::stoi(value);
    } else if (name.starts_with(kPreference)) {
        PlayerPrefs::SetString(name.substr(kPreference.size()), value);
    } else {
        Json profile = Json::parse(ToJson(PlayerPrfsTools::PlayData));
        Json& field = FieldOf(profile, name);
        // The field's present type decides: a text takes the value as it stands, without quotes,
        // and anything else has to be valid JSON. Bad JSON throws here, before the profile is
        // touched.
        field = field.is_string() ? Json(value) : Json::parse(value);
        // Copied rather than moved in: a list of the same length then stays where features point at it.
        const auto changed = FromJson<LocalSelfJsonData>(profile.dump());
        PlayerPrfsTools::PlayData = changed;
        PlayerPrfsTools::SaveUserData();
        // Covers the list itself and any path into it; this list has a save call of its own.
        if (name.starts_with("heirloomSaveList")) PlayerPrfsTools::SaveHeirloomData();
        if (MainCtrl::instance) MainCtrl::instance->UpdateUI();
    }
}
