#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>

class Pointer;

// What a gallery holds so far. It outlives the game's processes, in memory that they share.
struct Album {
    // How good the picture of each panel of the catalogue is; 0 without one.
    std::array<int, 1024> merits{};
};

// Takes a picture of each panel once it has stood uncovered long enough to have opened, and another in its place
// whenever the panel shows more. Watching takes no game time, so a script plays as it does unwatched.
class Photographer {
public:
    Photographer(Pointer& pointer, Album& album, std::filesystem::path folder);

    void Watch();
    const std::filesystem::path& Folder() const { return folder_; }

private:
    struct Standing {
        double uncoveredAt = 0;
        double changedAt = 0;
        int partsShown = 0;
    };

    Pointer& pointer_;
    Album& album_;
    std::filesystem::path folder_;
    std::map<std::string, Standing> uncovered_;  // by view
};
