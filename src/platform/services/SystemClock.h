#pragma once

#include <QDateTime>

#include "engine/Services.h"

namespace platform {

// The machine's own clock and time zone.
class SystemClock : public engine::Clock {
public:
    std::int64_t UnixMilliseconds() const override { return QDateTime::currentMSecsSinceEpoch(); }
    int LocalOffsetSeconds() const override { return QDateTime::currentDateTime().offsetFromUtc(); }
};

}  // namespace platform
