#pragma once

#include <cstdint>

#include "family/spouses/FerePersonBase.h"
#include "foundation/player/Player.h"

// The spouses' classes, but for the imitator's. Each is a few lines: its meeting, its condition and its skill.

// The base of a spouse whose skill keeps one of the player's shares at parameter 1 per cent.
template <class Kind, double SkillModifiers::*share>
class FereWithShare : public FerePerson<Kind> {
    void ApplySkill() override {
        this->recordSkillValue = this->Param();
        Player::Instance().*share = this->recordSkillValue / 100;
    }
    void RemoveSkill() override { Player::Instance().*share = 0; }
};

// The empty draw. It stands in the table for its weight, and is never met.
class FerePs_0 : public FerePerson<FerePs_0> {};

// The tea seller brings free tea every year.
class FerePs_1001 : public FerePerson<FerePs_1001> {
    bool IsWon() const override;
    void ActYearly() override;
};

// The bookkeeper enlarges the warehouse every year.
class FerePs_1002 : public FerePerson<FerePs_1002> {
public:
    std::int64_t allSealGoodCount = 0;  // goods sold at a profit in this life

private:
    bool IsWon() const override;
    void ActYearly() override;
};

// The gentle one makes houses cheaper and quarrels rarer.
class FerePs_1003 : public FerePerson<FerePs_1003> {
    bool IsWon() const override;
    void ApplySkill() override;
    void RemoveSkill() override;
};

// The ship's doctor sometimes brings fees that grow with the port.
class FerePs_1004 : public FerePerson<FerePs_1004> {
    bool IsWon() const override;
    void ActYearly() override;
};

// The courtesan, met over wine, multiplies the price of rouge.
class FerePs_2001 : public FerePerson<FerePs_2001> {
public:
    bool tag_ignoreResetPrice = false;  // another 2001 takes over, so the divorce leaves the price alone

private:
    bool PassesGate() override;
    bool IsWon() const override;
    void ApplySkill() override;
    void ActYearly() override;
    void RemoveSkill() override;
    void ResetPrice();

    Tracked priceReset;  // owns the one step that follows a divorce
};

// The builder, met when a business grows, makes land cheaper.
class FerePs_2002 : public FerePerson<FerePs_2002> {
    bool PassesGate() override;
    bool IsWon() const override;
    void ApplySkill() override;
    void RemoveSkill() override;
};

// The Taoist, met in talk, holds the mood level and makes daily events likelier.
class FerePs_2003 : public FerePerson<FerePs_2003> {
public:
    void Marry() override;

private:
    bool PassesGate() override;
    bool IsWon() const override;
    void ApplySkill() override;
    void RemoveSkill() override;
};

// The tutor, met when a child turns three, makes children pay back more.
class FerePs_2004 : public FereWithShare<FerePs_2004, &SkillModifiers::adjFere_2004> {
    bool PassesGate() override;
    bool IsMetInFront() const override;
    bool IsWon() const override;
};

// The gambler, met in high spirits, in some years improves the odds of the cockfight.
class FerePs_2005 : public FerePerson<FerePs_2005> {
    bool PassesGate() override;
    bool IsWon() const override;
    void ApplySkill() override;
    void RemoveSkill() override;
    void ActYearly() override;

    bool tag_skillBingo = false;  // this is such a year
};

// The fox spirit, met in a daily event, raises what such events pay. The marriage costs years of life.
class FerePs_2006 : public FereWithShare<FerePs_2006, &SkillModifiers::adjFere_2006> {
    bool PassesGate() override;
};

// The poet, met in a poetry contest, changes the cost of lobbying at banquets.
class FerePs_2007 : public FereWithShare<FerePs_2007, &SkillModifiers::adjFere_2007> {
    bool PassesGate() override;
    bool IsWon() const override;
};

// The noble brings money and reputation every year.
class FerePs_3001 : public FerePerson<FerePs_3001> {
    bool IsWon() const override;
    void ActYearly() override;
};

// The appraiser raises the pawnshop's income.
class FerePs_3002 : public FereWithShare<FerePs_3002, &SkillModifiers::industry1008IncomeMul> {
    bool IsWon() const override;
};

// The caravan trader gains or loses a share of all assets every year.
class FerePs_3003 : public FerePerson<FerePs_3003> {
    bool IsWon() const override;
    void ActYearly() override;
};

// The head of the academy raises its income.
class FerePs_3004 : public FereWithShare<FerePs_3004, &SkillModifiers::industry1003IncomeMul> {
    bool IsWon() const override;
};

// The childhood friend gives money every year of youth.
class FerePs_3005 : public FerePerson<FerePs_3005> {
    bool IsWon() const override;
    void ActYearly() override;
};

// The zither player brings reputation every year.
class FerePs_3006 : public FerePerson<FerePs_3006> {
    bool IsWon() const override;
    void ActYearly() override;
};

// The thief in some years fills the warehouse with jewels, to the delight or the horror of the player.
class FerePs_3008 : public FerePerson<FerePs_3008> {
    bool IsWon() const override;
    void ActYearly() override;
};

// The censor changes the risk that a salt field is sealed.
class FerePs_3009 : public FereWithShare<FerePs_3009, &SkillModifiers::adjSalinaRiskRate_fere3009> {
    bool IsWon() const override;
};

// The general raises the income of every business that earns.
class FerePs_3010 : public FereWithShare<FerePs_3010, &SkillModifiers::adjFere_3010> {
    bool IsWon() const override;
};

// The banker raises the main bank's earnings.
class FerePs_3011 : public FereWithShare<FerePs_3011, &SkillModifiers::adjFere_3011> {
    bool IsWon() const override;
};

// The strategist collects a share of every victory so far, every year.
class FerePs_3012 : public FereWithShare<FerePs_3012, &SkillModifiers::adjFere_3012> {
public:
    void Marry() override;

private:
    bool IsWon() const override;
    void ActYearly() override;
};
