#pragma once

#include "honours/archive/Archive_HeirloomBtn.h"

// The archive's page of heirlooms, a grid for each grade, those that the player owns in colour.
class Archive_HeirloomCtrl : public ui::Panel {
public:
    using Panel::Panel;

    void Init();
    // Lists an heirloom under its grade, unless it is a season's reward.
    void Add(const HeirloomFace& heirloom);
    void ShowDetail(const HeirloomFace& heirloom);

    static bool IsUnlockHeirloom(int ID);

private:
    void OnShown() override;
    ui::List<Archive_HeirloomBtn>& GridOf(HeirloomQuality quality);

    ui::List<Archive_HeirloomBtn> SSR_Content{this, "SSR_Content"};
    ui::List<Archive_HeirloomBtn> SR_Content{this, "SR_Content"};
    ui::List<Archive_HeirloomBtn> R_Content{this, "R_Content"};
    ui::List<Archive_HeirloomBtn> N_Content{this, "N_Content"};

    ui::Dialog archive_Heirloom_Hint{this, "archive_Heirloom_Hint", ui::View{"Archive_Heirloom_Hint"}};
    HeirloomDisplay display{&archive_Heirloom_Hint, "display"};
    ui::Text Text_skillDescribe{&archive_Heirloom_Hint, "Text_skillDescribe"};
    ui::Button btnOK{&archive_Heirloom_Hint, "btnOK", [this] { archive_Heirloom_Hint.SetActive(false); }};
};
