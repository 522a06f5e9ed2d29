#pragma once

// Prepares the channel configuration and event tracking. Calling it again does nothing.
namespace ThirdPluginsInit {

void Init();

}  // namespace ThirdPluginsInit
