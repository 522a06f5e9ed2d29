#pragma once

#include "engine/Ui.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/widgets/CloseButton.h"

// A dialog that a button opens and its cross closes. On its own, it shows whatever its view holds.
class Leaflet : public ui::Dialog {
public:
    using Dialog::Dialog;

    void Open() {
        SoundCtrl::Play(SoundType::Click);
        SetActive(true);
    }

private:
    CloseButton btnClose{this};
};
