#pragma once

#include <vector>

#include "shop/SceneDialog.h"

// Says that no ticket is left, and leads to the shop and back to the offer.
class NotEnoughFreeTicketHint : public SceneDialog<NotEnoughFreeTicketHint> {
public:
    using SceneDialog::SceneDialog;

    void ShowNotEnoughFreeTicket(std::vector<Handle<ui::Node>> offer);

private:
    void OnClickOK();
    void ShowStore();

    ui::Button btnOK{this, "btnOK", [this] { OnClickOK(); }};
    ui::Button btnStore{this, "btnStore", [this] { ShowStore(); }};

    std::vector<Handle<ui::Node>> needShowObjList;
};
