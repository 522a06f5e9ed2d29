#pragma once

#include <string>

// The attribution service, which tells how far new players get.
namespace AttributionManager {

void Init();
void SendEvent(const std::string& keyName);

}  // namespace AttributionManager
