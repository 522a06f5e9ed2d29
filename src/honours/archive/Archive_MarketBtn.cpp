#include "honours/archive/Archive_MarketBtn.h"

#include "economy/market/GoodsData.h"
#include "foundation/util/Util.h"
#include "honours/archive/Archive_MarketCtrl.h"

void Archive_MarketBtn::Init(Archive_MarketCtrl& page, const GoodsData& goods, bool isUnlocked) {
    Img_Head.SetSprite(Util::ToLanguageImg(isUnlocked ? goods.iconDefaultName : "icon_lock"));
    Text_GoodsName.SetText(isUnlocked ? goods.GetName() : Util::ToLanguageText("tx_code_LockGoods_Archive"));
    Text_GoodsName.SetTone(isUnlocked ? ui::Tone::Default : ui::Tone::Muted);
    // Rows are reused on a redraw, so the handler is set again with the new good's ID, held by
    // value.
    btn.SetHandler([&page, goodsID = goods.ID] { page.Toggle(goodsID); });
}
