#pragma once

#include <string>
#include <vector>

#include "engine/Ui.h"

// Asks for the player's name, before the first life or to change it, and proposes one.
class WriteName : public ui::Dialog {
public:
    WriteName(ui::Node* parent, std::string name);

    // Reads the lists that names are made from.
    void SelNameList();
    // Opens the dialog.
    void SetRollName();
    // The same for a player who has a name and wants another.
    void ShowRewriteName() {
        tag_rewrite = true;
        SetRollName();
    }

    // Whether the name may be used.
    static bool CheckSensitiveWord(std::string_view str);

    bool tag_rewrite = false;  // the player has a name and is changing it

private:
    std::string GetRollName();
    void OnClickRoll();
    void OnClickClose();
    void ActWriteName();
    void Refuse(const char* reasonKey);

    ui::Node objWriteNameTip{this, "objWriteNameTip"};
    ui::Node objRewriteNameTip{this, "objRewriteNameTip"};
    ui::Text txFormerName{&objRewriteNameTip, "txFormerName"};
    ui::Button btnClose{&objRewriteNameTip, "btnClose", [this] { OnClickClose(); }};
    ui::InputField inF{this, "inF"};
    ui::Button btnRoll{this, "btnRoll", [this] { OnClickRoll(); }};
    ui::Button btnOK{this, "btnOK", [this] { ActWriteName(); }};

    std::vector<std::string> listName1;  // surnames
    std::vector<std::string> listName2;  // men's given names
    std::vector<std::string> listName3;  // women's
};
