#include "shop/offers/MoneyOffer.h"

#include <iterator>

#include "foundation/player/GameDataController.h"

namespace {

// From the first use of a life to the last.
constexpr MoneyOffer kOffers[GameDataController::kMoneyGrantsPerLife] = {
    {20'000, 0.02f, 5}, {40'000, 0.04f, 8}, {60'000, 0.06f, 10}, {80'000, 0.08f, 20}, {100'000, 0.1f, 30},
};

}  // namespace

MoneyOffer MoneyOffer::ForUsesLeft(int usesLeft) {
    if (usesLeft < 1 || usesLeft > std::ssize(kOffers)) return {};
    return kOffers[std::ssize(kOffers) - usesLeft];
}
