#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Pointer;
class QQuickItem;
class QVariantAnimation;
struct Progress;
namespace ui {
class Animator;
class Panel;
}  // namespace ui

// What a gallery holds so far. It outlives the game's processes, in memory that they share.
struct Album {
    static constexpr std::size_t kPanels = 1024;
    static constexpr std::size_t kNoteSize = 240;
    using Note = std::array<char, kNoteSize>;

    // How good the picture of each panel of the catalogue is; 0 without one.
    std::array<int, kPanels> merits{};
    // Of each panel of the catalogue, why it last failed to settle and where the script was; empty if it never did.
    std::array<Note, kPanels> lastUnsettled{};
    // The same, of the first time that the views took too long to show it. Each of these fails the gallery.
    std::array<Note, kPanels> unsettled{};
};

// Takes a picture of each panel once it has settled, and another in its place whenever the panel shows more. A panel
// has settled when it stands uncovered and in sight, its sheet come in and none leaving over it, fully opaque with all
// around it, its views made, no animation, transition or timer running on it or its parts (nor the game's own), and
// every part as it stood for the last few frames. What moves without end, such as the ships at sea, is left out of
// that, and a panel that only passes, such as a rain of coins, is taken halfway. Watching takes no game time: a script
// plays as it does unwatched, but that before its next tap or picture it waits while a panel is still being shown.
class Photographer {
public:
    Photographer(Pointer& pointer, Album& album, std::filesystem::path folder, const Progress& progress);
    ~Photographer();

    // Notes which panels stand uncovered, in every frame, and says whether one has just come in: it is to be drawn at
    // once, so that it starts to open in the frame it came in and not in the next one that is drawn.
    bool Follow();
    // Follows, and takes the pictures that are due. Only once the views are drawn.
    void Watch();
    // Whether an uncovered panel has yet to settle, and still has time to, while it is only being shown: a sheet that
    // comes in, a fade, the views' opening or the game's. What the game plays on it after that, such as letters typed
    // one by one, is not waited for, lest the script tap later than it means to. A panel that runs out of time is
    // noted in the album.
    bool Waits() const;
    const std::filesystem::path& Folder() const { return folder_; }

private:
    struct Standing {
        double uncoveredAt = 0;
        double changedAt = 0;
        int partsShown = 0;
        // Since when the views have kept showing it without its settling; below 0 while they do not.
        double presentingSince = 0;
        double presentedAt = 0;
        bool settled = false;  // once since it was uncovered
        bool opening = false;  // the game played its opening when last looked at
        bool passing = false;  // it has played its animation since it was first looked at
        bool givenUp = false;
        // What its views looked like when last drawn, item by item, and the game's last change to it then.
        std::vector<std::uint64_t> looks;
        std::uint64_t revision = 0;
        double stillSince = 0;
    };

    struct Seen {
        std::vector<const ui::Panel*> panels;  // those with this view, such as the rows of a list
        std::size_t entry;                     // in the catalogue
        std::string view;
    };
    // What stands uncovered now.
    std::vector<Seen> Look();
    struct Verdict {
        bool inSight = true;  // as far as a player could see it now
        bool presenting = true;
        std::string why;  // why it has not settled; empty once it has
    };
    // What the views show of the panels with one view, together.
    struct Sight {
        bool seen = false;  // any of them, as far as a player could see them now
        std::vector<std::uint64_t> looks;
        std::vector<const QQuickItem*> items;  // of the looks, for a message
        std::uint64_t revision = 0;
        std::string busy;
        const ui::Animator* animator = nullptr;  // playing on one of them
        const ui::Animator* around = nullptr;    // playing on a panel around one of them
    };
    // Adds the panel to the sight, and says why its views have not yet shown it; empty once they have.
    std::string Showing(const ui::Panel& panel, Sight& sight);
    Verdict Judge(const std::vector<const ui::Panel*>& panels, Standing& standing);
    void Note(Album::Note& note, const std::string& why) const;

    Pointer& pointer_;
    Album& album_;
    std::filesystem::path folder_;
    const Progress& progress_;
    std::map<std::string, Standing> uncovered_;  // by view
    double watchedAt_ = -1;
    // Qt lets a timer of the views that runs alone wait on the wall clock, not on the game's, which runs far faster
    // here. This loop never ends, and so keeps every timer on the game's clock, as the animations are.
    std::unique_ptr<QVariantAnimation> metronome_;
};
