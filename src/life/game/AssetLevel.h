#pragma once

#include <string>

// The seven levels of wealth, 0 to 6, and the brackets in which analytics report a sum.

int AssetLevelOf(double totalAssets);
// The resource path of a level's badge.
std::string AssetLevelPicture(int level);

std::string RecognizeMoney(double money);
