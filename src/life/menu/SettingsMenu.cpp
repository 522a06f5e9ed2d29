/*
 * Flips the music and effects settings. Each click asks SoundCtrl for the opposite of the flag in
 * PlayData, then redraws both switches from those flags.
 */
#include "life/menu/SettingsMenu.h"

#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/util/Util.h"

namespace {

void ShowSwitch(ui::Button& button, bool on) {
    button.SetChecked(on);
    button.SetText(Util::ToLanguageText(on ? "code_menu_open" : "code_menu_close"));
}

}  // namespace

void SettingsMenu::ClickBgSound() {
    SoundCtrl::Play(SoundType::Click);
    SoundCtrl::OpenOrStopBgSound(!PlayerPrfsTools::PlayData.tag_BgSound);
    UpdateSwitches();
}

void SettingsMenu::ClickSound() {
    // Played before the setting is flipped, so the click that turns effects off is requested while
    // they are still on.
    SoundCtrl::Play(SoundType::Click);
    SoundCtrl::OpenOrStopSound(!PlayerPrfsTools::PlayData.tag_Sound);
    UpdateSwitches();
}

void SettingsMenu::UpdateSwitches() {
    ShowSwitch(btnBgSound, PlayerPrfsTools::PlayData.tag_BgSound);
    ShowSwitch(btnSound, PlayerPrfsTools::PlayData.tag_Sound);
}
