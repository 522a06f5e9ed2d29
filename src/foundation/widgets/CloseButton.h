#pragma once

#include "engine/Widgets.h"
#include "foundation/sound/SoundCtrl.h"

// The "btnClose" of a dialog that has nothing to do on closing but to sound and hide: `CloseButton btnClose{this};`
class CloseButton : public ui::Button {
public:
    explicit CloseButton(ui::Node* dialog)
        : Button(dialog, "btnClose", [dialog] {
              SoundCtrl::Play(SoundType::Close);
              dialog->SetActive(false);
          }) {}
};
