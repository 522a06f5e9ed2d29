#pragma once

#include <memory>

#include "engine/Ui.h"

class Archive_FereCtrl;
class FerePersonBase;

// One spouse in the archive: a silhouette until a life has married that spouse.
class Archive_FereBtn : public ui::Panel {
public:
    Archive_FereBtn(ui::Node* parent, std::string name, Archive_FereCtrl& page, int fereID);

    void ShowMsg();

    // Whether the port, the calendar, the shop or its gift has yet to hand over that spouse.
    static bool IsLock(int fereID);

private:
    void Btn_ShoweMsg();

    Archive_FereCtrl& archive_FereCtrl;
    const int fereID;
    std::shared_ptr<FerePersonBase> curFere;  // a copy in the chosen sex

    ui::Image Img_Head{this, "Img_Head"};
    ui::Node Img_Lock{this, "Img_Lock"};
    ui::Text Text_Name{this, "Text_Name"};
    ui::Text Text_MarriedCount{this, "Text_MarriedCount"};
    ui::Button btn{this, "btn", [this] { Btn_ShoweMsg(); }};
};
