/*
 * Fills a card from its row of the store table and passes that same row to the callback when the
 * button is pressed.
 */
#include "shop/store/StoreItem.h"

#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "shop/store/StoreData.h"

StoreItem::StoreItem(ui::Node* parent, std::string name, const StoreData& data, Choose choose)
    : Panel(parent, std::move(name)) {
    txName.SetText(Util::ToLanguageText(data.corner));
    icon.SetSprite(Util::ToLanguageImg(data.icon));
    txGet.SetText(ToText(data.getValue));
    txCost.SetText(ToText(data.cost));
    // The handler keeps a reference to the row, not a copy, so the row must outlive the card.
    btnChoose.SetHandler([&data, choose = std::move(choose)] {
        SoundCtrl::Play(SoundType::Click);
        choose(data);
    });
}
