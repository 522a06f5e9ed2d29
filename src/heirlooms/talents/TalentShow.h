#pragma once

#include "engine/Ui.h"
#include "foundation/widgets/CloseButton.h"
#include "heirlooms/talents/TalentItem.h"
#include "heirlooms/talents/TalentUpGradeTab.h"

// The main menu's talent panel: the trees, a row each, with the total level.
class TalentShow : public ui::Dialog {
public:
    using Dialog::Dialog;

    // Builds the rows, each time the main menu starts.
    void Init();
    // Redraws the totals and every leaf.
    void UpdateUI();
    // Marks the menu's talent button while a beginner can afford a level.
    static void CheckRedPoint();
    static int GetTalentAllLv();

    Handle<ui::Button> btnForGuid;  // the leaf that the guide points at
    TalentUpGradeTab talentUpGradeTab{this, "talentUpGradeTab"};
    ui::Blocker objAniMask{this, "objAniMask"};

private:
    void OnCreated() override;
    void OnShown() override { UpdateUI(); }
    void OnHidden() override;
    void UpdateBalance();

    ui::Text txTalentLv{this, "txTalentLv"};
    ui::Text txTalentPoint{this, "txTalentPoint"};
    ui::List<TalentItemBox> trees{this, "trees"};
    CloseButton btnClose{this};
};
