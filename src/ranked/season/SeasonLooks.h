#pragma once

#include <string>

// The pictures and words of seasons 1 to 3, and of the first and second king's medal. Other numbers give an empty text.
namespace SeasonLooks {

std::string GetSeasonLogo(int season);
std::string GetSeasonDecor(int season);
std::string GetSeasonTitle(int season);

std::string GetWanzheMedal(int medals);
std::string GetWangzheMedalName(int medals);
std::string GetWangzheMedalWord(int medals);

}  // namespace SeasonLooks
