/*
 * Declares a cell that holds its own heirloom face, so it does not depend on the data it was built
 * from, and refers back to its page for the details.
 */
#pragma once

#include "honours/HeirloomFace.h"

class Archive_HeirloomCtrl;

// One kind of heirloom in the archive.
class Archive_HeirloomBtn : public ui::Panel {
public:
    Archive_HeirloomBtn(ui::Node* parent, std::string name, Archive_HeirloomCtrl& page, HeirloomFace heirloom);

private:
    void OnShown() override;
    void OnClick() const;

    Archive_HeirloomCtrl& archive_HeirloomCtrl;
    const HeirloomFace m_HeirloomData;

    ui::Image Img_Head{this, "Img_Head"};
    ui::Text Text_Msg{this, "Text_Msg"};
    ui::Button btn{this, "btn", [this] { OnClick(); }};
};
