#pragma once

#include "family/home/FereChoice.h"

// Asks a new player, once, whether the spouses of all lives are men or women.
class FereChooseSex : public FereChoice {
public:
    using FereChoice::FereChoice;
    void Init();

private:
    void Preview() override;
    void OK() override;
};
