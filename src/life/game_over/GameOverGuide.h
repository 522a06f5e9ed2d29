#pragma once

#include <string_view>

#include "life/guides/GuideMask.h"

// The ledger keeper's few words at the end of the first life.
class GameOverGuide : public GuideMask {
public:
    using GuideMask::GuideMask;

    // With a target, only that can be tapped, and its own action leads on; without, the guide's own button starts the
    // popup queue.
    void Show(std::string_view textKey, ui::Node* target);

private:
    void IncreaseStep() override;
};
