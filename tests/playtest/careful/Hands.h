#pragma once

#include <string>
#include <string_view>

class Session;
namespace ui {
class Node;
}

// How the careful player works the screen. He may read the game's state, but changes it only through these.
class Hands {
public:
    explicit Hands(Session& session) : session_(session) {}

    // Answers whatever popups come until one of the two controls can be used. True if it is the first.
    bool Reach(std::string_view path, std::string_view otherPath = {});
    // Answers the popups that lie over the life's pages.
    void ClearPopups() { Reach("game/btnNextYear"); }

    // From now on this answer goes before the usual ones.
    void Prefer(std::string_view answer) { preferred_ = answer; }
    // Counts the times that this comes into sight among the popups that he answers.
    void Watch(std::string_view visible) { watched_ = visible; }
    int Sightings() const { return sightings_; }

    // These two answer the popups that are in the way; the page may be in either row of tabs.
    void Tap(std::string_view path);
    void OpenPage(std::string_view tab);

    // These do nothing, and return false, unless the control can be used now.
    bool Try(std::string_view path);
    bool Try(const ui::Node& panel, std::string_view path);
    bool Slide(std::string_view path, double value);

private:
    Session& session_;
    std::string preferred_;
    std::string watched_;
    bool inSight_ = false;
    int sightings_ = 0;
};
