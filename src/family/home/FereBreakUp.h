#pragma once

#include <memory>

#include "engine/Ui.h"
#include "foundation/widgets/CloseButton.h"

class FerePersonBase;

// The deed of divorce, which the player seals with a fingerprint.
class FereBreakUp : public ui::Dialog {
public:
    using Dialog::Dialog;
    void Init(std::shared_ptr<FerePersonBase> ferePersonBase);

private:
    void BreakUp();
    void ShowFingerPrint(bool pressed);

    std::shared_ptr<FerePersonBase> curPerson;
    ui::Text txTitle{this, "txTitle"};
    ui::Button btnBreakUpPress{this, "btnBreakUpPress", [this] { BreakUp(); }};
    CloseButton btnClose{this};
};
