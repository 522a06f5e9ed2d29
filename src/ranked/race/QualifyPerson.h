#pragma once

#include <optional>
#include <string>

#include "engine/Ui.h"
#include "ranked/race/Rival.h"

// One of the race's eight runners, and his row.
class QualifyPerson : public ui::Panel {
public:
    QualifyPerson(ui::Node* parent, std::string name, bool isPlayer);

    // "浙江省" gives "浙江", and "广西壮族自治区" gives "广西".
    static std::string ShortProvince(const std::string& location);

    // A rival lives a year; the player's assets are read anew.
    void UpdateAsset();
    void UpdateMsg();
    bool IsPlayer() const { return !rival; }
    bool CheckRetire() const { return !rival || rival->CheckRetire(); }

    int rankNum = 0;
    std::string name, province;  // safe to show
    double asset = 0;

private:
    std::optional<Rival> rival;

    ui::Node objHighlight{this, "objHighlight"};
    ui::Text txRank{this, "txRank"};
    ui::Text txName{this, "txName"};
    ui::Text txProvince{this, "txProvince"};
    ui::Text txRetiredAge{this, "txRetiredAge"};
    ui::Text txAsset{this, "txAsset"};
    ui::Animator ani{this, "ani", {{"QualifyPerson_AssetBig", 0.4F}}};
};
