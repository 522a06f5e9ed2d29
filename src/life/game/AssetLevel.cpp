/*
 * Sorts sums of money into steps, once as a level with its badge and once as a label for reports.
 */
#include "life/game/AssetLevel.h"

#include <algorithm>
#include <array>
#include <utility>

#include "foundation/player/GameDataController.h"
#include "foundation/util/Util.h"

int AssetLevelOf(double totalAssets) {
    using Data = GameDataController;
    constexpr std::array thresholds{Data::assetLv1, Data::assetLv2, Data::assetLv3,
                                    Data::assetLv4, Data::assetLv5, Data::assetLv6};
    // The level is the number of thresholds reached, and a sum equal to one has reached it.
    return static_cast<int>(
        std::count_if(thresholds.begin(), thresholds.end(), [=](double from) { return totalAssets >= from; }));
}

std::string AssetLevelPicture(int level) {
    return Util::ToLanguageImg("asset_level_" + std::to_string(level + 1));
}

std::string RecognizeMoney(double money) {
    constexpr std::pair<double, const char*> brackets[] = {
        {1e10, "百亿+"}, {1e9, "十亿-百亿"}, {1e8, "亿-十亿"}, {1e7, "千万-亿"}, {1e6, "百万-千万"}};
    // The largest comes first and the first one exceeded wins: 5e7 fails at 1e8 and stops at 1e7.
    for (const auto& [above, label] : brackets) {
        if (money > above) return label;
    }
    return "百万以下";
}
