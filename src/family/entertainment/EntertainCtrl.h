#pragma once

#include "engine/Ui.h"
#include "family/entertainment/SpendCtrl.h"

// The tab of pastimes. It also starts the dating of a life, whose page has a tab of its own beside it.
class EntertainCtrl : public ui::Panel {
public:
    EntertainCtrl(ui::Node* parent, std::string name);
    void Init();
    // The tab's button. A scenario or a breakdown may keep the player away.
    void OnClickEntertain();

    // The dating tab's red point, which stays dark during the first-play guide.
    static void ShowDateRedPoint();
    static void HideDateRedPoint();

    SpendCtrl m_SpendCtrl{this, "m_SpendCtrl"};

private:
    void OnUpdate() override;
    void GreetFirstVisit();

    bool tag_firstIn = true;
    TextBox entertainmentHint_FirstIn{this, "entertainmentHint_FirstIn", ui::View{"EntertainmentHint_FirstIn"}};
    ui::Text money_text{this, "money_text"};
};
