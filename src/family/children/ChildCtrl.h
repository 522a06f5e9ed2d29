#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "family/children/ChildEntity.h"

// The children of the current life.
class ChildCtrl : public ui::Node {
public:
    using Node::Node;

    // A child, or twins, to wait with that spouse for their names.
    static void SetBornChild(FerePersonBase& pPerson);
    void NextYear();

    // The upkeep of next year: only children who are still growing pay, so a grown one counts in no sum.
    double GetAllOtherChildrenGrowUpCost(const ChildEntity* child) const;
    bool CanGrowUpAllChildren() const;
    void BecomePoorestGrowUp(const std::string& str);

    // The first of those with the highest score; null without children.
    const ChildEntity* GetBestChild() const;
    float GetMaxProperty() const;

    // Whether there is no child who could manage a business; if so, the player is told why.
    bool RefuseWithoutAdult() const;

    std::vector<std::shared_ptr<ChildEntity>> allChild;  // those who are named and have not left, eldest first
};
