#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "foundation/tables/TableLoader.h"

// The characters that the game's typeface draws in each of its weights, as the content build read them from its files.
// What it cannot draw shows as an empty box, so a typed name must hold none of it.
class Typeface : public TableLoader<Typeface> {
public:
    static bool CanDraw(std::string_view text);

private:
    friend TableLoader<Typeface>;
    void Load();

    std::vector<std::pair<char32_t, char32_t>> ranges;  // first and last, in order
};
