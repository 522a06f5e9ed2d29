/*
 * Animates throws of coins. Move picks the number by the sum and CreateCoin adds that many to
 * those still in the air. OnUpdate then steps each coin through spread, trembling and flight,
 * removes the landed ones and publishes the rest to the view. The effect switches itself off once
 * no coin is left.
 */
#include "port/offers/PointToPointAniCtrl.h"

#include <algorithm>
#include <limits>

#include "engine/Random.h"
#include "engine/Time.h"
#include "foundation/sound/SoundCtrl.h"
#include "port/screen/HookUICtrl.h"

namespace {

constexpr float scaleMin = 1, scaleMax = 1;
constexpr float rdPositionMin_X = -150, rdPositionMax_X = 150;  // of the spread
constexpr float rdPositionMin_Y = -150, rdPositionMax_Y = 150;
constexpr float lifetime1 = 1.8F;    // slows the spread: it lasts 1 / (1 + 1 / 1.8) s
constexpr float lifetime2 = 0.9F;    // the trembling, in seconds
constexpr float shakeDistance = 20;  // units a second
constexpr float rdLifeTime3Min = 0.5F, rdLifeTime3Max = 2;

int CoinsFor(double income) {
    constexpr std::pair<double, int> kCoinsBelow[] = {{1e6, 10}, {1e8, 12}, {1e10, 16}, {1e12, 20}};
    constexpr int kMostCoins = 22;
    // The limits must rise, as the first one above the sum decides. A sum of exactly 1e6 is not
    // below the first, so it gets 12 coins.
    for (const auto& [limit, coins] : kCoinsBelow) {
        if (income < limit) return coins;
    }
    return kMostCoins;
}

void SetRandom(PointToPointAni& coin) {
    coin.scale = Random::Range(scaleMin, scaleMax);
    coin.lifetime3 = Random::Range(rdLifeTime3Min, rdLifeTime3Max);
    coin.randomX = Random::Range(rdPositionMin_X, rdPositionMax_X);
    coin.randomY = Random::Range(rdPositionMin_Y, rdPositionMax_Y);
    // Starts from 1 because a zero state would stay zero in NextTremor, and the coin would drift
    // one way only.
    coin.tremor = static_cast<std::uint32_t>(Random::Range(1, std::numeric_limits<int>::max()));
}

// The trembling takes a draw every step; it has a stream of its own, so that a coin in the air never shifts the
// game's draws.
std::uint32_t NextTremor(std::uint32_t& state) {
    // An xorshift generator: a state other than zero never turns into zero.
    state ^= state << 13U;
    state ^= state >> 17U;
    state ^= state << 5U;
    return state;
}

}  // namespace

bool PointToPointAni::Step(float seconds) {
    switch (phase) {
        case Phase::Spread: {
            lifetimer1 += seconds;
            // Together the two additions make about 1.56 a second, so the spread ends after some
            // 0.64 s.
            lifetimer1 += seconds / lifetime1;
            // Keeps a step that runs past the end from carrying the coin beyond its spread point.
            const float along = std::clamp(lifetimer1, 0.F, 1.F);
            x = randomX * along;
            y = randomY * along;
            if (lifetimer1 >= 1) {
                phase = Phase::Shake;
                lifetimer1 = lifetimer2 = lifetimer3 = 0;
            }
            break;
        }
        case Phase::Shake: {
            lifetimer2 += seconds / lifetime2;
            const float step = shakeDistance * seconds;
            // The remainder picks one of four directions; a step of 0.1 s would move the coin 2
            // units.
            switch (NextTremor(tremor) % 4) {
                case 0:
                    x -= step;
                    break;
                case 1:
                    x += step;
                    break;
                case 2:
                    y -= step;
                    break;
                default:
                    y += step;
                    break;
            }
            if (lifetimer2 >= 1) {
                phase = Phase::Flight;
                lifetimer1 = lifetimer2 = lifetimer3 = 0;
            }
            break;
        }
        case Phase::Flight:
            // It sets off from its spread point.
            x = randomX;
            y = randomY;
            // Only the time of the flight is kept here. The position stays at the spread point,
            // and Publish hands the view the share flown.
            lifetimer3 += seconds / lifetime3;
            if (lifetimer3 >= 1) phase = Phase::Landed;
            break;
        case Phase::Landed:
            break;
    }
    return phase == Phase::Landed;
}

void PointToPointAniCtrl::Move(double income) {
    createCount = CoinsFor(income);
    CreateCoin();
}

void PointToPointAniCtrl::CreateCoin() {
    // Settled once for the throw: opening or closing the port later does not turn these coins
    // around.
    const bool toPurse = HookUICtrl::instance->IsVisible();
    for (int made = 0; made < createCount; ++made) {
        PointToPointAni& coin = coins.emplace_back();
        SetRandom(coin);
        coin.toPurse = toPurse;
    }
    // Published before the effect is shown, so that it opens with the new coins in place.
    Publish();
    SetActive(true);
    SoundCtrl::Play(SoundType::HookOffline);
}

void PointToPointAniCtrl::OnUpdate() {
    // A long frame is cut into short steps, since a coin changes phase at most once a step and the
    // time beyond a phase's end is dropped. If the fixed step were 0.02 s, a frame of 0.05 s would
    // give 0.02, 0.02 and 0.01.
    for (float left = Time::DeltaTime(); left > 0; left -= Time::kFixedDeltaTime) {
        const float step = std::min(left, Time::kFixedDeltaTime);
        std::erase_if(coins, [step](PointToPointAni& coin) { return coin.Step(step); });
    }
    Publish();
    if (coins.empty()) SetActive(false);
}

void PointToPointAniCtrl::Publish() {
    std::vector<double> values;
    values.reserve(coins.size() * 5);
    for (const PointToPointAni& coin : coins) {
        const double flown = coin.phase == PointToPointAni::Phase::Flight ? std::min(coin.lifetimer3, 1.F) : 0;
        values.insert(values.end(), {coin.x, coin.y, flown, coin.scale, coin.toPurse ? 1.0 : 0.0});
    }
    flight.SetValues(std::move(values));
}
