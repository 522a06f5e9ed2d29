/*
 * Tells the player what is short and offers a way to more: the video popup or the matching page of
 * the shop. Show stores the kind, and GetMore reads it to choose the way.
 */
#include "shop/hints/ShortageHint.h"

#include "foundation/util/Util.h"
#include "shop/CurrentScene.h"
#include "shop/offers/WatchADGetDiamond.h"
#include "shop/store/StoreCtrl.h"

void ShortageHint::Show(Kind kind) {
    kind_ = kind;
    const bool talent = kind == Kind::TalentPoints;
    const bool video = kind == Kind::DiamondsForVideo;
    imgIcon.SetSprite(Util::ToLanguageImg(talent ? "icon_talent" : "icon_diamond"));
    txHint.SetText(Util::ToLanguageText(talent  ? "tx_store_noTalent"
                                        : video ? "tx_store_askVideo"
                                                : "tx_store_notEnough"));
    btnMore.SetText(Util::ToLanguageText(video ? "tx_video_diamondTitle" : "tx_store_toShop"));
    SetActive(true);
}

void ShortageHint::Close() {
    Hide();
    shop::ShowNextHint();
}

void ShortageHint::GetMore() {
    if (kind_ == Kind::DiamondsForVideo) {
        WatchADGetDiamond::instance->SetActive(true);
    } else {
        StoreCtrl::instance->ShowItem(kind_ == Kind::TalentPoints ? StoreType::Talent : StoreType::Diamond);
    }
    // The way to more is opened first; closing then runs the menu's queue, just as cancelling
    // does.
    Close();
}
