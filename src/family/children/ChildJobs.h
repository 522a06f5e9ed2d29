#pragma once

#include <memory>

#include "engine/Ui.h"
#include "foundation/widgets/CloseButton.h"

class ChildEntity;

// Sends a grown child to its job, and queues the news of it.
void SendToWork(ChildEntity& child);

// Asks what a child who has come of age is to do.
class ChildSetJobAsk : public ui::Dialog {
public:
    using Dialog::Dialog;
    void Init(std::shared_ptr<ChildEntity> child);

private:
    void SelectJob();
    void SelectHost();
    void Close();

    std::shared_ptr<ChildEntity> entity;
    ui::Image icon{this, "icon"};
    ui::Text txTitle{this, "txTitle"};
    ui::Series radarMap{this, "radarMap"};
    ui::Button btnWork{this, "btnWork", [this] { SelectJob(); }};
    ui::Button btnHost{this, "btnHost", [this] { SelectHost(); }};
    ui::Button btnClose{this, "btnClose", [this] { Close(); }};
};

// A business that a child could manage.
class ChildDelegateItemBtn : public ui::Panel {
public:
    using Panel::Panel;
    void Init(std::string picture, std::string name, std::string calling, const ChildEntity* manager,
              ui::Control::Handler choose);

private:
    ui::Image imgBusiness{this, "imgBusiness"};
    ui::Text txName{this, "txName"};
    ui::Text txIndustryProperty{this, "txIndustryProperty"};
    ui::Image icon{this, "icon"};  // of the present manager
    ui::Button btnChoose{this, "btnChoose"};
};

// Lets the player put a child in charge of an open business or of the bank.
class ChildDelegate : public ui::Dialog {
public:
    using Dialog::Dialog;
    void Init(std::shared_ptr<ChildEntity> child);

private:
    void Init_Industry();
    void Init_Bank();
    void Finish();

    std::shared_ptr<ChildEntity> entity;
    ui::List<ChildDelegateItemBtn> industries{this, "industries"};
    ui::List<ChildDelegateItemBtn> banks{this, "banks"};
    CloseButton btnClose{this};
};

// Asks whether to call a working child home.
class ChildBeBackAsk : public ui::Dialog {
public:
    using Dialog::Dialog;
    void Init(std::shared_ptr<ChildEntity> child);

private:
    void OK();

    std::shared_ptr<ChildEntity> entity;
    ui::Text txTitle{this, "txTitle"};
    ui::Button btnOK{this, "btnOK", [this] { OK(); }};
    CloseButton btnClose{this};
};
