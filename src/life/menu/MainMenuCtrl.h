#pragma once

#include "life/menu/SettingsMenu.h"

// The settings of the main menu, which also lead to the announcements, the account, the career card and a new name.
class MainMenuCtrl : public SettingsMenu {
public:
    using SettingsMenu::SettingsMenu;

private:
    void ClickAnnounce();
    void ClickAccount();
    void ShowCareer();
    void ShowRewriteName();

    ui::Button btnAnnounce{this, "btnAnnounce", [this] { ClickAnnounce(); }};
    ui::Button btnAccount{this, "btnAccount", [this] { ClickAccount(); }};
    ui::Button btnCareer{this, "btnCareer", [this] { ShowCareer(); }};
    ui::Button btnRename{this, "btnRename", [this] { ShowRewriteName(); }};
};
