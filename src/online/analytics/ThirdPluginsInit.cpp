/*
 * Loads the channel configuration first, because event tracking reads the channel from it.
 */
#include "online/analytics/ThirdPluginsInit.h"

#include "foundation/tables/ChannelConfig.h"
#include "online/analytics/TrackCtrl.h"

void ThirdPluginsInit::Init() {
    ChannelConfig::Init();
    TrackCtrl::Instance().Init();
}
