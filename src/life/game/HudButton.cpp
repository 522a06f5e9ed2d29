/*
 * Resolves the picture and label keys through Util's language lookups, then hands the tap handler
 * to the child button.
 */
#include "life/game/HudButton.h"

#include "foundation/util/Util.h"

HudButton::HudButton(ui::Node* parent, std::string name, std::string_view pictureKey, std::string_view labelKey,
                     ui::Control::Handler onTap)
    : Panel(parent, std::move(name)) {
    button.SetSprite(Util::ToLanguageImg(pictureKey));
    button.SetText(Util::ToLanguageText(labelKey));
    button.SetHandler(std::move(onTap));
}
