#pragma once

#include "engine/Ui.h"
#include "foundation/widgets/CloseButton.h"

class Industry_Type_pf;
struct IndustryData;

// Base of the dialogs about one business: each shows its picture, name and level.
class IndustryDialog : public ui::Dialog {
public:
    using Dialog::Dialog;

protected:
    void Open(Industry_Type_pf& shown);
    // Closes after the business has been changed or sold, and brings its card up to date.
    void Finish();
    Industry_Type_pf& Plot() const;
    // Throws when the plot has been emptied.
    IndustryData& Business() const;

private:
    Handle<Industry_Type_pf> plot;

    ui::Image icon{this, "icon"};
    ui::Text txName{this, "txName"};
    ui::Text txLevel{this, "txLevel"};
    CloseButton btnClose{this};
};
