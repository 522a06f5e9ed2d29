#pragma once

#include "engine/Ui.h"

class DateFereMsg;
class FerePersonBase;

// The fox spirit's answer to a proposal: will the player give five years of life for it?
class FereSpecialMarryAsk2006 : public ui::Dialog {
public:
    FereSpecialMarryAsk2006(ui::Node* parent, std::string name, DateFereMsg& detail);
    void Show(const FerePersonBase& fox);

private:
    void Accept();
    void Reject();

    DateFereMsg& dateFereMsg;
    ui::Image icon{this, "icon"};
    ui::Button btnAccept{this, "btnAccept", [this] { Accept(); }};
    ui::Button btnReject{this, "btnReject", [this] { Reject(); }};
};
