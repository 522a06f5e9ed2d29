/*
 * Holds the pastimes' dialogs and the buttons that open them, each button playing a click and then
 * calling Show on its place.
 */
#pragma once

#include "family/banquet/BanquetCtrl.h"
#include "family/entertainment/BetCtrl.h"
#include "family/entertainment/MoodPastimes.h"
#include "family/poetry/PoetryCtrl.h"

// The doors of the pastimes' page, and what lies behind each.
class SpendCtrl : public ui::Node {
public:
    using Node::Node;

    // Members are built in this order and destroyed in reverse, so the tip outlives the two panels
    // that keep a reference to it.
    EntertainTip m_tip{this, "m_tip"};
    DrinksanhuaCtrl m_DrinksanhuaCtrl{this, "m_DrinksanhuaCtrl", m_tip};
    TalkWillCtrl m_TalkWillCtrl{this, "m_TalkWillCtrl", m_tip};
    BetCtrl m_BetCtrl{this, "m_BetCtrl"};
    BanquetCtrl m_BanquetCtrl{this, "m_BanquetCtrl"};
    PoetryCtrl m_PoetryCtrl{this, "m_PoetryCtrl"};

private:
    template <class Place>
    static ui::Button::Handler Opens(Place& place) {
        // Holds a reference, so the place must live as long as the button; here both are members
        // of one object.
        return [&place] {
            SoundCtrl::Play(SoundType::Click);
            place.Show();
        };
    }

    ui::Button btnDrink{this, "btnDrink", Opens(m_DrinksanhuaCtrl)};
    ui::Button btnTalk{this, "btnTalk", Opens(m_TalkWillCtrl)};
    ui::Button btnBet{this, "btnBet", Opens(m_BetCtrl)};
    ui::Button btnBanquet{this, "btnBanquet", Opens(m_BanquetCtrl)};
    ui::Button btnPoetry{this, "btnPoetry", Opens(m_PoetryCtrl)};
};
