/*
 * Turns a season or medal number into a picture or a text by adding it to a fixed stem, and checks
 * the range first, so that a number outside it is not looked up.
 */
#include "ranked/season/SeasonLooks.h"

#include "foundation/util/Util.h"

namespace SeasonLooks {
namespace {

// Raising this to 4 also lets a third medal through, so each stem then needs a key for its new
// last number.
constexpr int kSeasons = 3;
constexpr int kMedals = kSeasons - 1;  // the last season has not ended

// Season 2 with the stem season_logo_ asks for season_logo_2, while 0 or 4 gives an empty name.
std::string Picture(const char* stem, int number, int last) {
    return number >= 1 && number <= last ? Util::ToLanguageImg(stem + ToText(number)) : std::string();
}

std::string Words(const char* stem, int number, int last) {
    return number >= 1 && number <= last ? Util::ToLanguageText(stem + ToText(number)) : std::string();
}

}  // namespace

std::string GetSeasonLogo(int season) {
    return Picture("season_logo_", season, kSeasons);
}

std::string GetSeasonDecor(int season) {
    return Picture("season_decor_", season, kSeasons);
}

std::string GetSeasonTitle(int season) {
    return Words("tx_ui_qualifySeasonTitle_s", season, kSeasons);
}

std::string GetWanzheMedal(int medals) {
    return Picture("season_medal_", medals, kMedals);
}

std::string GetWangzheMedalName(int medals) {
    return Words("tx_code_QualifyingRewardWangzheMedalName", medals, kMedals);
}

std::string GetWangzheMedalWord(int medals) {
    return Words("tx_code_QualifyingRewardWangzheMedal_", medals, kMedals);
}

}  // namespace SeasonLooks
