#pragma once

#include "seasons/DramaSeasonBase.h"
#include "seasons/DramaTables.h"

// A task on the board.
class DramaItem_S1 : public ui::Panel {
public:
    DramaItem_S1(ui::Node* parent, std::string name, const DramaSeasonData_S1& task);

    void UpCount();
    bool CheckFinished() const { return count >= data.requireCount; }

    const DramaSeasonData_S1& data;

private:
    int count = 0;
    ui::Text txName{this, "txName"};
    ui::Text txContent{this, "txContent"};
    ui::Node objFinished{this, "objFinished"};
};

// A rich player of eighty buys years by refining an elixir, at a doubling price. Finished tasks make it surer.
class DramaSeason_S1 : public DramaSeasonBase {
public:
    DramaSeason_S1(ui::Node* parent, std::string name) : DramaSeasonBase(parent, std::move(name), Drama_Season::S1) {}

    void BeforeGameInit() override;
    void AfterGameInit() override;
    void NextYear() override;
    double GetEndValue() const override;

    // Features report their deeds in every life; one counts only while it is on the board.
    static void ActSkill(DramaSeason_S1_Task task);

private:
    static void MarryThree();
    void RollData();
    void Refine();
    double GetCost() const;
    std::size_t GetFinishCount() const;
    void UpdateUI();

    int roundCount = 0;  // refinings so far, failed ones too

    ui::List<DramaItem_S1> listItem{this, "listItem"};
    ui::Node txBoundary{this, "txBoundary"};
    ui::Text txBoundary1{this, "txBoundary1"};
    ui::Text txBoundary2{this, "txBoundary2"};
    ui::Text txCost{this, "txCost"};
    ui::Button btnRefine{this, "btnRefine", [this] { Refine(); }};
};
