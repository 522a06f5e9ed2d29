#pragma once

#include <string>
#include <string_view>

#include "foundation/profile/LocalSelfJsonData.h"

// The profile and the heirloom collection as compact JSON, keys in declaration order.
std::string ToJson(const LocalSelfJsonData& profile);
std::string ToJson(const HeirloomSaveList& collection);

// Missing fields keep their defaults and unknown keys are ignored. Throws when the text is not such a record.
template <class Record>
Record FromJson(std::string_view text);
