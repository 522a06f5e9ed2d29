/*
 * Keeps the page with one row for each child. A row subscribes to its child's changed event and
 * then redraws itself and its unfolding panel, or destroys itself if the child has been taken
 * away. The page's own figures are renewed when it is shown and when a row is added.
 */
#include "family/children/ChildShow.h"

#include "economy/house/HouseCtrl.h"
#include "family/children/ChildCtrl.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"

// Members are initialised in the order of their declaration, so content copies the pointer before
// entity moves it away. Declaring entity first would leave content with a null child.
ChildItemHead::ChildItemHead(ui::Node* parent, std::string name, std::shared_ptr<ChildEntity> child)
    : Panel(parent, std::move(name)), content(this, "content", child), entity(std::move(child)) {
    icon.SetSprite(entity->GetSexIcon());
    txName.SetText(entity->GetShownName());
    txSex.SetText(entity->GetSexName());
    UpdateUI();
    // tag_takeAway has to be set before the event is raised, or the row would redraw and stay.
    entity->changed.Subscribe(*this, [this] { entity->tag_takeAway ? Destroy() : UpdateUI(); });
}

void ChildItemHead::UpdateUI() {
    const auto showState = [this](std::string text, ui::Tone tone) {
        // The test for emptiness must come before the move on the next line. An empty text, as for
        // a free child, hides the label.
        txState.SetActive(!text.empty());
        txState.SetText(std::move(text));
        txState.SetTone(tone);
    };

    txAge.SetText(ToText(entity->age) + Util::ToLanguageText("tx_code_sui"));
    switch (entity->lifeMode) {
        case ChildLifeMode::GrowUp:
            showState(Util::ToLanguageText("tx_code_childGrowingUp"), ui::Tone::Good);
            break;
        case ChildLifeMode::Free:
            showState("", ui::Tone::Default);
            break;
        case ChildLifeMode::CarveOut_Scholar:
        case ChildLifeMode::CarveOut_NotScholar:
            showState(entity->GetJobName(), ui::Tone::Slate);
            break;
        case ChildLifeMode::Host_Industry:
        case ChildLifeMode::Host_Bank:
            showState(Util::ToLanguageText("tx_code_childIndustryHost"), ui::Tone::Gold);
            break;
    }
    content.UpdateUI();
}

void ChildShow::CreateItem(std::shared_ptr<ChildEntity> child) {
    ChildItemHead& row = rows.Add(std::move(child));
    // The handler holds a reference to the row, which relies on the list leaving its rows in place
    // as it grows.
    row.btn.SetHandler([this, &row] { ShowOnlyOneMsg(row); });
    UpdateUI();
}

void ChildShow::UpdateUI() {
    const GameCtrl& game = *GameCtrl::instance;
    if (!game.houseCtrl->curHouse) return;  // the life has not begun
    txCurChildCount.SetText(Util::ToLanguageText("tx_ui_childCount", game.childCtrl->allChild.size()));
    // Twins may pass the house's limit, which only stops further births.
    txChildLimit.SetText(Util::ToLanguageText("tx_ui_childLimitForBirth", game.houseCtrl->curHouse->ChildLimit()));
}

void ChildShow::ShowOnlyOneMsg(ChildItemHead& tapped) {
    SoundCtrl::Play(SoundType::Click);
    for (std::size_t i = 0; i < rows.Size(); ++i) {
        // Tapping the row that is already open gives false for every row, so that tap folds it and
        // leaves none open.
        const bool unfolds = &rows[i] == &tapped && !tapped.content.IsActive();
        rows[i].content.SetActive(unfolds);
        if (unfolds) rows.ScrollTo(i);
    }
}
