#pragma once

#include <memory>
#include <vector>

#include "engine/Ui.h"
#include "foundation/widgets/CloseButton.h"

class ChildEntity;
struct CharacterData;

// The colour of a trait's grade.
ui::Tone ToneOf(const CharacterData& trait);

// An open trait, which a tap draws anew.
class ChildChangeCharacterItem : public ui::Panel {
public:
    ChildChangeCharacterItem(ui::Node* parent, std::string name, const CharacterData& trait);

    void Show(const CharacterData& trait);
    // Turns the card over; nothing can be tapped meanwhile.
    void PlayChange();

    ui::Button btn{this, "btn"};

private:
    static constexpr float kChangeSeconds = 0.6f;

    ui::Blocker objAniMask{this, "objAniMask"};
    ui::Animator ani{
        this,
        "ani",
        {{"ChildChangeCharacter", kChangeSeconds, {{kChangeSeconds, [this] { objAniMask.SetActive(false); }}}}}};
};

// Draws a child's traits anew, as often in a life as an heirloom allows. A low trait is never drawn.
class ChildChangeCharacter : public ui::Dialog {
public:
    using Dialog::Dialog;
    void Show(std::shared_ptr<ChildEntity> child);

private:
    bool RefuseWhenUsedUp() const;
    void RollCharacter(std::size_t slot, ChildChangeCharacterItem& item);
    void UpdateCount();

    std::shared_ptr<ChildEntity> entity;
    std::vector<int> listAllCanRollID;
    int curRound = 0;  // draws used in this life

    ui::List<ChildChangeCharacterItem> traits{this, "traits"};
    ui::Text txCount{this, "txCount"};
    CloseButton btnClose{this};
};
