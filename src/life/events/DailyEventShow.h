#pragma once

#include "engine/Ui.h"

class DailyEventCtrl;
struct DailyEventAnswer;
struct DailyEventChooseAndResultBase;
struct DailyEventData;

// Tells a daily event, takes the answer, and shows the outcome if there is one.
class DailyEventShow : public ui::Dialog {
public:
    DailyEventShow(ui::Node* parent, std::string name, DailyEventCtrl& ctrl);

    // Prepares the panel without opening it.
    void Init(const DailyEventData& pData);

private:
    void Yes();
    void No();
    void Answer(const DailyEventAnswer& answer);
    void GetResult(const DailyEventAnswer& answer);
    void Close();
    // Hides the panel, and starts the next event if a banquet's award still owes one.
    void EndEvent();
    void ActSkill(const DailyEventChooseAndResultBase& block) const;

    DailyEventCtrl& dailyEventCtrl;
    const DailyEventData* curData = nullptr;

    ui::Image imgEvent{this, "imgEvent"};

    ui::Node objChoose{this, "objChoose"};
    ui::Text txContent_event{&objChoose, "txContent_event"};
    ui::Button btnYes{&objChoose, "btnYes", [this] { Yes(); }};
    ui::Text txContent_yesProperty{&btnYes, "txContent_yesProperty"};
    ui::Button btnNo{&objChoose, "btnNo", [this] { No(); }};
    ui::Text txContent_noProperty{&btnNo, "txContent_noProperty"};

    ui::Node objResult{this, "objResult", ui::hidden};
    ui::Text txContent_resultTitlte{&objResult, "txContent_resultTitlte"};
    ui::Text txContent_resltRate{&objResult, "txContent_resltRate"};
    ui::Text txContent_result{&objResult, "txContent_result"};
    ui::Text txContent_resultProperty{&objResult, "txContent_resultProperty"};
    ui::Button btnClose{&objResult, "btnClose", [this] { Close(); }};
};
