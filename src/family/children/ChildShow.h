#pragma once

#include <memory>

#include "family/children/ChildChangeCharacter.h"
#include "family/children/ChildItemContent.h"
#include "family/children/ChildJobs.h"

// A child's row in the list. It follows the child, and goes when the child does.
class ChildItemHead : public ui::Panel {
public:
    ChildItemHead(ui::Node* parent, std::string name, std::shared_ptr<ChildEntity> child);

    ui::Button btn{this, "btn"};
    ChildItemContent content;

private:
    void UpdateUI();

    const std::shared_ptr<ChildEntity> entity;
    ui::Image icon{this, "icon"};
    ui::Text txName{this, "txName"};
    ui::Text txSex{this, "txSex"};
    ui::Text txAge{this, "txAge"};
    ui::Text txState{this, "txState"};
};

// The children's page of the family. One child is unfolded at a time.
class ChildShow : public ui::Panel {
public:
    using Panel::Panel;

    void CreateItem(std::shared_ptr<ChildEntity> child);
    // The count and the house's limit.
    void UpdateUI();

    ChildBeBackAsk childBeBackAsk{this, "childBeBackAsk"};
    ChildChangeCharacter childChangeCharacter{this, "childChangeCharacter"};

private:
    void OnShown() override { UpdateUI(); }
    void ShowOnlyOneMsg(ChildItemHead& tapped);

    ui::Text txCurChildCount{this, "txCurChildCount"};
    ui::Text txChildLimit{this, "txChildLimit"};
    ui::List<ChildItemHead> rows{this, "rows"};
};
