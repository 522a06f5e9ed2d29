#pragma once

// The terms of a gift of money: a fixed sum and a share of what the player owns.
struct MoneyOffer {
    // The offer at the ages 20, 30, 40 and 50.
    static constexpr MoneyOffer ForAge() { return {100'000, 0.06f}; }
    // The benefactor's offer, which grows as the life's uses run out.
    static MoneyOffer ForUsesLeft(int usesLeft);

    // Debts count as owning nothing.
    double Extra(double totalMoney) const { return share * (totalMoney > 0 ? totalMoney : 0); }
    double Sum(double totalMoney) const { return base + Extra(totalMoney); }

    double base = 0;
    float share = 0.01f;
    int costDiamond = 0;
};
