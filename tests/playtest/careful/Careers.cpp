/*
 * Holds the table of careers and looks them up by name. A career is plain data: a list of
 * functions to run each year, plus switches for the kind of life. The careful player reads both,
 * so a new style of play made of existing habits needs only another entry here.
 */
#include "Careers.h"

#include <stdexcept>

#include "Strategy.h"

const Career& Career::Named(std::string_view name) {
    using namespace careful;
    using enum Drama_Season;
    // The mood last, since a wedding lifts it.
    static const std::vector<Habit> merchant{SellDearGoods,   BuyCheapGoods,  Court,     HaveChildren, SchoolChildren,
                                             AppointManagers, BuyRooms,       MoveHouse, WageWar,      GrowBank,
                                             WorkSaltFields,  GrowBusinesses, SteadyMood};
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays good. The entries copy the merchant's habits, which must therefore be defined above
    // them.
    static const std::vector<Career> careers{
        {.name = "leisure", .habits = merchant},
        {.name = "idle"},
        {.name = "trading", .habits = {SellDearGoods, BuyCheapGoods, BuyRooms, SteadyMood}},
        {.name = "building", .habits = {GrowBusinesses, SteadyMood}},
        {.name = "learning", .habits = merchant, .learns = true},
        {.name = "ranked", .habits = merchant, .races = true},
        {.name = "searching", .habits = merchant, .searches = true},
        {.name = "elixir",
         .habits = {SellDearGoods, RefineElixir, BuyCheapGoods, HaveChildren, WageWar, GrowBank, WorkSaltFields,
                    GrowBusinesses, SteadyMood},
         .scenario = S1},
        {.name = "luck",
         .habits = {SellDearGoods, BuyCheapGoods, BuyRooms, GrowBusinesses, SeekLuck, SteadyMood},
         .scenario = S2},
        {.name = "spending", .habits = {Squander}, .scenario = S3},
        {.name = "hoarding", .habits = {Hoard}, .scenario = S4},
    };
    // The names are compared exactly, letter case included.
    for (const Career& career : careers) {
        if (career.name == name) return career;
    }
    throw std::invalid_argument("no career is called " + std::string(name));
}
