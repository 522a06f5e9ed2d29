#pragma once

#include "family/spouses/FerePersonBase.h"

// The imitator has no skill of its own but borrows another spouse's, chosen anew every fifth year as its level rises.
// It marries only a player who is alone, and leaves at the next wedding.
class FerePs_3007 : public FerePerson<FerePs_3007> {
public:
    // The player's imitator; null when it is not married.
    static std::shared_ptr<FerePs_3007> Married();

    bool MarryCondition() const override;
    void Marry() override;
    // Divorces with parting words, because the player is marrying `rival`.
    void MakeWayFor(const FerePersonBase& rival);

    // Drops the borrowed skill for that of `p_Fere`, which must be a copy of its own.
    void BecomeTargetFere(std::shared_ptr<FerePersonBase> p_Fere);
    const FerePersonBase* GetOtherFere() const { return otherFere.get(); }

private:
    void ActYearly() override;
    void RemoveSkill() override;
    void ShowOnSummary() override;
    void KeepRougePriceFor(const FerePersonBase& successor);

    int lv = 1;
    int holdingTime = 0;  // years since the last rise and choice
    std::shared_ptr<FerePersonBase> otherFere;
};
