/*
 * Plays the opening of boxes whose heirlooms have already been granted. ShowAni starts the first
 * box, and the clip's events then drive the rest: one swaps in the open lid, the other opens the
 * next box or shows the results. `opened` is the shared position, which a skip carries on from.
 */
#include "heirlooms/draws/HeirloomGetItemAni.h"

#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "honours/HonourIds.h"
#include "honours/missions/DailyMissionState.h"

namespace {

constexpr std::size_t kInTheGrid = 9;

void CountPick() {
    DailyMissionState::Instance().DailyMissionExecute(HonourId::HeirloomDraw);
}

}  // namespace

void HeirloomGetItemAni::ShowAni(Heirlooms drawn, HeirloomBox kind) {
    heirlooms = std::move(drawn);
    opened = 0;
    boxKey = kind == HeirloomBox::Gold ? "heirloom_box_gold" : "heirloom_box_silver";
    btnSkip.SetActive(IsTenDraw());
    btnClose.SetActive(false);
    SetActive(true);
    OpenNext();
}

void HeirloomGetItemAni::OpenNext() {
    card.Show(heirlooms.at(opened++).get());
    // A single draw was counted by the page before it came here, so counting it again would double
    // it.
    if (IsTenDraw()) CountPick();
    box.SetSprite(Util::ToLanguageImg(boxKey));
    SoundCtrl::Play(SoundType::HeirloomOpen);
    ani.Play("HeirloomAni_OpenBox");
}

void HeirloomGetItemAni::ChangeBoxImage() {
    box.SetSprite(Util::ToLanguageImg(boxKey + "_open"));
    // A single draw can be closed once the lid is open; a ten-draw leaves through its results.
    btnClose.SetActive(heirlooms.size() == 1);
}

void HeirloomGetItemAni::Callback_OverAni() {
    if (!IsTenDraw()) return;
    opened < heirlooms.size() ? OpenNext() : ShowTenLotterResult();
}

void HeirloomGetItemAni::ShowTenLotterResult() {
    ani.Stop();
    SetActive(false);
    // Counts the boxes that a skip left unopened: after 3 of 10, it adds 7. After a full run it
    // adds none.
    for (; opened < heirlooms.size(); ++opened) CountPick();
    PlayerPrfsTools::SaveUserData();

    results.Clear();
    tenth.Clear();
    for (std::size_t pick = 0; pick < heirlooms.size(); ++pick) {
        (pick < kInTheGrid ? results : tenth).Add().Show(heirlooms[pick].get());
    }
    go_TenLotteryResult.SetActive(true);
}

void HeirloomGetItemAni::Close() {
    SoundCtrl::Play(SoundType::Click);
    SetActive(false);
    closed();
}
