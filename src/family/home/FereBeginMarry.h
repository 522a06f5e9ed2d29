#pragma once

#include "family/home/FereChoice.h"

// The first marriage of a life: the player takes one of two, and the other waits in the dating list.
class FereBeginMarry : public FereChoice {
public:
    using FereChoice::FereChoice;
    void Init();

private:
    void OK() override;
};
