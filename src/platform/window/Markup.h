#pragma once

#include <QString>
#include <string_view>

namespace platform {

// Translates a game text into Qt's styled text. Its colour and bold tags and its line breaks take effect; everything
// else is shown as it stands.
QString ToStyledText(std::string_view text);

}  // namespace platform
