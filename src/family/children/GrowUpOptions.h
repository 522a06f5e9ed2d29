#pragma once

#include <memory>

#include "engine/Ui.h"

class ChildEntity;

// One way to bring a child up, with its yearly cost.
class GrowUpOption : public ui::Panel {
public:
    using Panel::Panel;

    ui::Button btn{this, "btn"};
    ui::Text txCost{this, "txCost"};
};

// The choice of how to bring a child up. Choosing what the family cannot afford gives the dearest that it can.
class GrowUpOptions : public ui::Panel {
public:
    using Panel::Panel;

    // A newborn's twin is not yet in the family, so its cost is counted apart.
    void Init(std::shared_ptr<ChildEntity> child, std::shared_ptr<ChildEntity> twin = nullptr);
    // Once, as the child joins the family: steps down from an option that the cash no longer exceeds, and then to one
    // that it can pay.
    void UpdateGrowUpType();

private:
    void OnUpdate() override;
    void ChangeGrowUpType(std::size_t option);
    // What all children would cost next year if this one had that option.
    double GetJudgeCost(std::size_t option) const;
    std::size_t GetToggleMaxIndex() const;

    std::shared_ptr<ChildEntity> entity;
    std::shared_ptr<ChildEntity> brotherEntity;
    ui::List<GrowUpOption> listTg{this, "listTg"};
};
