#pragma once

// The spins of the port's wheel, which come back one an hour. The profile holds the count and the countdown.
namespace WheelUses {

// Lets that many seconds pass.
void Refill(int seconds);

}  // namespace WheelUses
