#include "heirlooms/draws/HeirloomGetItemAni.h"

#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"

void HeirloomGetItemAni::ShowAni(Heirlooms drawn, HeirloomBox kind) {
    heirlooms = std::move(drawn);
    opened = 0;
    boxKey = kind == HeirloomBox::Gold ? "heirloom_box_gold" : "heirloom_box_silver";
    btnSkip.SetActive(heirlooms.size() > 1);
    btnClose.SetActive(false);
    SetActive(true);
    OpenNext();
}

void HeirloomGetItemAni::OpenNext() {
    card.Show(heirlooms.at(opened++).get());
    box.SetSprite(Util::ToLanguageImg(boxKey));
    SoundCtrl::Play(SoundType::HeirloomOpen);
    ani.Play("HeirloomAni_OpenBox");
}

void HeirloomGetItemAni::ChangeBoxImage() {
    box.SetSprite(Util::ToLanguageImg(boxKey + "_open"));
    btnClose.SetActive(heirlooms.size() == 1);
}

void HeirloomGetItemAni::Callback_OverAni() {
    if (heirlooms.size() == 1) return;
    opened < heirlooms.size() ? OpenNext() : ShowTenLotterResult();
}

void HeirloomGetItemAni::ShowTenLotterResult() {
    ani.Stop();
    SetActive(false);
    results.Clear();
    for (const auto& heirloom : heirlooms) results.Add().Show(heirloom.get());
    go_TenLotteryResult.SetActive(true);
}

void HeirloomGetItemAni::Close() {
    SoundCtrl::Play(SoundType::Click);
    SetActive(false);
    closed();
}
