#pragma once

#include "family/home/FereChoice.h"

// Lets the player choose which of two spouses the imitator plays for the next five years.
class Fere3007ChooseSkill : public FereChoice {
public:
    using FereChoice::FereChoice;
    void Show();

private:
    void OK() override;
};
