#include "port/offers/PointToPointAniCtrl.h"

#include "foundation/sound/SoundCtrl.h"
#include "port/screen/HookUICtrl.h"

namespace {

int CoinsFor(double income) {
    constexpr std::pair<double, int> kCoinsBelow[] = {{1e6, 10}, {1e8, 12}, {1e10, 16}, {1e12, 20}};
    constexpr int kMostCoins = 22;
    for (const auto& [limit, coins] : kCoinsBelow) {
        if (income < limit) return coins;
    }
    return kMostCoins;
}

}  // namespace

void PointToPointAniCtrl::Move(double income) {
    createCount.SetValue(CoinsFor(income));
    toPurse.SetActive(HookUICtrl::instance->IsVisible());
    SetActive(true);
    ani.Play("Throw");
    SoundCtrl::Play(SoundType::HookOffline);
}
