#pragma once

#include <memory>

#include "family/children/GrowUpOptions.h"

class FerePersonBase;

// A newborn in the naming dialog: its name, and how it is to be brought up.
class ChildSetNameItem : public ui::Panel {
public:
    ChildSetNameItem(ui::Node* parent, std::string name, std::shared_ptr<ChildEntity> child,
                     std::shared_ptr<ChildEntity> twin);

    const std::shared_ptr<ChildEntity> entity;
    ui::InputField iFd{this, "iFd"};

private:
    void RollName();

    ui::Image imgBaby{this, "imgBaby"};
    ui::Text txSex{this, "txSex"};
    ui::Button btnRoll{this, "btnRoll", [this] { RollName(); }};
    GrowUpOptions options{this, "options"};
};

// Announces a birth and asks for the names, which make the newborns members of the family.
class ChildSetName : public ui::Dialog {
public:
    using Dialog::Dialog;
    void Init(std::shared_ptr<FerePersonBase> parent);

private:
    std::string GetSexWords() const;
    void AffirmName();

    std::shared_ptr<FerePersonBase> fere;
    ui::Text txTitle{this, "txTitle"};
    ui::Text txFereName{this, "txFereName"};
    ui::Image icon{this, "icon"};
    ui::List<ChildSetNameItem> newborns{this, "newborns"};
    ui::Button btnOK{this, "btnOK", [this] { AffirmName(); }};
};
