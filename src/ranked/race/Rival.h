#pragma once

struct QualifyingRivalCharacter;

// A simulated merchant's fortune.
class Rival {
public:
    // Rolls his luck, his retirement age and his start cash.
    Rival(const QualifyingRivalCharacter& character, int age);

    void NextYear();
    bool CheckRetire() const { return curAge >= retiredAge; }

    double asset = 0;
    int retiredAge = 0;

private:
    const QualifyingRivalCharacter* character;
    int curAge;
    float rushValue = 0;    // the chance of a rush year, in per cent
    float exRushValue = 0;  // what is still to be added to it
};
