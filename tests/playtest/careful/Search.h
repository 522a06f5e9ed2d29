#pragma once

#include <string>

class Hands;
class Session;

// Looks for money made from nothing: from the state of a real life, many short runs of random taps within the year,
// each one that leaves the player worth more tried again to see whether it pays every time.
namespace search {

// Searches this year if it is one of the life's early, middle or late years. `firstYear` is the age the life began at.
void SearchThisYear(Session& session, Hands& hands, int firstYear);

// What the searches of this process found, for the last line.
std::string Figures();

}  // namespace search
