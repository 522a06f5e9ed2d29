#pragma once

#include <string>
#include <string_view>

// Makes any text safe to stand as one piece of an address's path or query.
std::string PercentEncode(std::string_view text);
