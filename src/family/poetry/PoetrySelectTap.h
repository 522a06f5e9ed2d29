#pragma once

#include "engine/Ui.h"
#include "family/poetry/PoetryData.h"
#include "foundation/widgets/CloseButton.h"
#include "life/hints/TextBox.h"

class PoetryBtn;

// One option of a question.
class PoetrySelectTap_Btn : public ui::Panel {
public:
    using Panel::Panel;

    ui::Button btn{this, "btn"};
};

// Asks for the missing part of a poem, and pays the prize. Leaving forfeits the fee.
class PoetrySelectTap : public ui::Dialog {
public:
    PoetrySelectTap(ui::Node* parent, std::string name, TextBox& prize)
        : Dialog(parent, std::move(name)), prize(prize) {}

    void SetReadyCchallenge(PoetryBtn& entered);

    bool hasPlay = false;  // an answer has been given in this life

private:
    void Answer(bool right);
    void ShowAward();

    TextBox& prize;
    PoetryBtn* grade = nullptr;

    ui::Text textTopic{this, "textTopic"};
    ui::Text textOne{this, "textOne"};
    ui::Text textTow{this, "textTow"};
    ui::Node blankTopic{this, "blankTopic"};
    ui::Node blankOne{this, "blankOne"};
    ui::Node blankTow{this, "blankTow"};
    ui::List<PoetrySelectTap_Btn> options{this, "options"};
    CloseButton btnClose{this};
};
