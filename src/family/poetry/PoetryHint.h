#pragma once

#include "engine/Ui.h"
#include "foundation/widgets/CloseButton.h"

class PoetryBtn;
class PoetrySelectTap;

// Takes the fee of an open grade, or shows the asset level that a closed one asks for.
class PoetryHint : public ui::Dialog {
public:
    PoetryHint(ui::Node* parent, std::string name, PoetrySelectTap& question)
        : Dialog(parent, std::move(name)), question(question) {}

    void InitShowPoetryHint(PoetryBtn& chosen);

private:
    void OnClickBtn_Chanllenge();

    PoetrySelectTap& question;
    PoetryBtn* grade = nullptr;

    ui::Text Text_Show{this, "Text_Show"};
    ui::Node canChangllenge{this, "canChangllenge"};
    ui::Text Text_Topic{&canChangllenge, "Text_Topic"};
    ui::Text Text_Cost{&canChangllenge, "Text_Cost"};
    ui::Button btnChallenge{&canChangllenge, "btnChallenge", [this] { OnClickBtn_Chanllenge(); }};
    ui::Node notChangllenge{this, "notChangllenge"};
    ui::Image Img_NeedLevel{&notChangllenge, "Img_NeedLevel"};
    CloseButton btnClose{this};
};
