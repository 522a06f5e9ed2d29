#pragma once

#include <memory>

#include "economy/army/ArmyCampaign.h"
#include "engine/Ui.h"

class ArmyCtrl;

// Open to attack, under attack, conquered.
enum class ArmyAreaState { Waiting, Fighting, Defeated };

// A rival's area on the map, and the course of a battle for it.
class ArmyArea : public ui::Panel {
public:
    ArmyArea(ui::Node* parent, std::string name, ArmyCtrl& ctrl, EnemyData row);

    // Decides the battle that `campaign` has readied, and starts its years.
    void Launch();
    void NextYear();
    // Forfeits the paid cost, the troops and the generals.
    void Reset() { campaign = {}; }

    EnemyData enemyData;
    ArmyAreaState state = ArmyAreaState::Waiting;
    WeaknessRanking ranking;
    ArmyCampaign campaign;

private:
    void NextYear_Fighting();
    void EndBattle();
    void Click();
    void UpdateUI();

    ArmyCtrl& ctrl_;
    std::shared_ptr<ArmyFightRecordData> battle_;

    ui::Image icon{this, "icon"};
    ui::Image imgFlag{this, "imgFlag"};
    ui::Text txName{this, "txName"};
    ui::Node objAttackLine{this, "objAttackLine"};
    ui::Button btn{this, "btn", [this] { Click(); }};
};
