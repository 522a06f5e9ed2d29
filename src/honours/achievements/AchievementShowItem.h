#pragma once

#include "engine/Ui.h"

struct AchievementData;

// One honour on the menu's wall of honours or in the game-over list. A tap tells its condition.
class AchievementShowItem : public ui::Panel {
public:
    using Panel::Panel;

    void Init(const AchievementData& pAchievementData);
    // Greys the honour unless it was ever reached.
    void UpdateColour();

private:
    void OnClick();
    void ShowLogic() const;
    void ShowLogic_Game() const;

    const AchievementData* achievementData = nullptr;

    ui::Image icon{this, "icon"};
    ui::Text txName{this, "txName"};
    ui::Text txCount{this, "txCount"};
    ui::Button btn{this, "btn", [this] { OnClick(); }};
};
