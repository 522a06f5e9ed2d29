#pragma once

#include <functional>
#include <vector>

#include "engine/Ui.h"

// The ticket balance in a dialog that offers a video, with the way to the shop. It also spends the tickets.
class StoreAndTicket : public ui::Panel {
public:
    enum class Shortage { CoversOffer, HidesOffer };

    StoreAndTicket(ui::Node* parent, std::string name);

    // Pays for `grant` with a ticket, which is saved, reported and uploaded. Without one it opens the shortage dialog.
    void SpendTicket(const std::function<void()>& grant, Shortage shortage = Shortage::CoversOffer);

    void UpdateUI();
    void OpenStore();

    // What is hidden while the shop is open: at first, the dialog around this widget.
    std::vector<Handle<ui::Node>> needShowObjList;

private:
    void OnShown() override { UpdateUI(); }

    ui::Text freeTicket{this, "freeTicket"};
    ui::Button btnStore{this, "btnStore", [this] { OpenStore(); }};
};
