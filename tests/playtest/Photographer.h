#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

class Pointer;
namespace ui {
class Panel;
}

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

    // Notes which panels stand uncovered, in every frame, and says whether one has just come in: it is to be drawn at
    // once, so that it starts to open in the frame it came in and not in the next one that is drawn.
    bool Follow();
    // Follows, and takes the pictures that are due. Only once the views are drawn.
    void Watch();
    const std::filesystem::path& Folder() const { return folder_; }

private:
    struct Standing {
        double uncoveredAt = 0;
        double changedAt = 0;
        int partsShown = 0;
    };

    struct Seen {
        const ui::Panel* panel;
        std::size_t entry;  // in the catalogue
        Standing standing;
    };
    // What stands uncovered now.
    std::vector<Seen> Look();

    Pointer& pointer_;
    Album& album_;
    std::filesystem::path folder_;
    std::map<std::string, Standing> uncovered_;  // by view
};
