#pragma once

#include <cstdint>
#include <vector>

#include "economy/industry/IndustryADAsk.h"
#include "economy/industry/IndustryDetail.h"
#include "economy/industry/Industry_BuyLand.h"
#include "economy/industry/Industry_ChooseType.h"
#include "economy/industry/Industry_Land_pf.h"
#include "economy/industry/Industry_Type_pf.h"
#include "economy/industry/Industry_UpLevel.h"
#include "engine/Ui.h"

// The industry page: the player's plots, the next one for sale behind them, and the dialogs that act on them.
class IndustryCtrl : public ui::Panel {
public:
    IndustryCtrl(ui::Node* parent, std::string name);

    // A life starts with one free plot. The player's list of plots must be empty.
    void Init();
    void NextYear();

    // Land. Each kind stands once, so a plot is sold only while some kind that may be built has neither a plot nor
    // an empty one waiting for it.
    void BuyOneLand(std::int64_t costMoney);
    static bool EveryKindHasAPlot();
    void UpdateLandUI();
    static int GetLandCount();
    static const std::vector<Handle<Industry_Type_pf>>& GetIndustryList();

    // Businesses. The level of a kind that stands nowhere is 0.
    static int GetIndustryLevel(int ID);
    static int GetBuildingCount();

    // The offer of a second year's income: its button flies in once a business has reached level 5.
    void PlayAni_AD();

    bool ifNeddProtect = false;  // a beginner's businesses are spared closure
    bool tag_needToShowADAni = false;
    bool tag_hasBeenShowADAni = false;
    double yearIncome = 0;  // all that the businesses paid in the last turn

    ui::List<ui::Panel> tf_Content{this, "tf_Content"};
    Industry_BuyLand m_BuyLand_ctrl{this, "m_BuyLand_ctrl"};
    Industry_ChooseType m_Choose_ctrl{this, "m_Choose_ctrl"};
    Industry_UpLevel m_Industry_UpLevel{this, "m_Industry_UpLevel"};
    IndustryDetail industryDetail{this, "industryDetail"};
    IndustryADAsk industryADAsk{this, "industryADAsk"};

private:
    void AddLand();
    void ShowIndustryADBtnBefore();
    void ShowIndustryADBtnLast();

    int protectYear = 0;
    Handle<Industry_Land_pf> curLand;  // gone once every plot is bought

    ui::Button btnADIndustry{this, "btnADIndustry", ui::hidden, [this] { industryADAsk.Show(); }};
    ui::Animator ani_AD;
    ui::Blocker whileFlyingIn{this, "whileFlyingIn"};
};
