/*
 * Refreshes the career card whenever OnShown runs; UpdateUI is public too, so other code can
 * refresh it directly.
 */
#pragma once

#include "life/menu/Leaflet.h"

// The main menu's career card: what all the player's lives have come to.
class SelfSummary : public Leaflet {
public:
    using Leaflet::Leaflet;
    void UpdateUI();

private:
    void OnShown() override { UpdateUI(); }
    void UpdateUI_Qualify();
    void UpdateUI_Drama();
    void ShowRewriteName();

    ui::Text txName{this, "txName"};
    ui::Button btnRename{this, "btnRename", [this] { ShowRewriteName(); }};
    ui::Text tx{this, "tx"};

    // Stands before the three widgets that take its address as their parent, since members are
    // constructed in order of declaration.
    ui::Node objQualify{this, "objQualify", ui::hidden};
    ui::Image iconBigLv{&objQualify, "iconBigLv"};
    ui::Image iconSmallLv{&objQualify, "iconSmallLv"};
    ui::Text txLv{&objQualify, "txLv"};
    ui::Text txDramaRecord{this, "txDramaRecord", ui::hidden};
};
