#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Services.h"

// The key-value store that outlasts the process. What is set lasts from the next Save, pause or quit on.
namespace PlayerPrefs {

bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);

std::string GetString(const std::string& key, const std::string& fallback = {});
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);

void SetString(const std::string& key, const std::string& value);
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);

// Stores all changes or, with a logged error, none.
bool Save();

// Where each whole store was kept when it was found damaged and this one was begun in its place, until
// `SetAsideTold` and the next Save.
std::vector<std::string> SetAsideAs();
void SetAsideTold();
// The file that holds the store; empty when it is no file.
std::string Path();

// Why the last Save that had changes failed; None once one has stored them. What a Save could not store is held, and
// tried again at the next.
engine::StoreFault Fault();

}  // namespace PlayerPrefs
