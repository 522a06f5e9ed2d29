#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

// Stands in for the analytics, attribution and crash-report services: each call to one of them becomes a line of JSON
// in the player's own folder. Nothing leaves the machine.
namespace Journal {

void Write(const char* service, const char* call, const nlohmann::ordered_json& details);
// A full file takes the place of the one before it, under this name with ".1" added.
std::string Path();

}  // namespace Journal
