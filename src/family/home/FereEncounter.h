#pragma once

#include "life/hints/TextBox.h"

class FerePersonBase;

// The popup of a first meeting.
class FereEncounter : public TextBox {
public:
    using TextBox::TextBox;
    void Init(const FerePersonBase* pFere, const std::string& strWord);

private:
    ui::Text txName{this, "txName"};
    ui::Image icon{this, "icon"};
};
