#pragma once

#include "engine/Ui.h"
#include "family/banquet/BanquetData.h"

class BanquetSelectTap;

// A seat at the banquet, with its guest if it has one.
class BanquetBtn : public ui::Panel {
public:
    BanquetBtn(ui::Node* parent, std::string name, BanquetType type, BanquetSelectTap& lobby);

    // Gives the seat to a guest, or with null to nobody.
    void Seat(BanquetData* newGuest, int refusals = 0);
    // A guest who has been won over leaves rather than move, and leaves the seat empty.
    void TakeGuestOf(const BanquetBtn& other);
    BanquetData* GetGuest() const { return guest; }

    // Lobbying. Each paid attempt raises the price of the next.
    double GetLobbyCost() const;
    void Negotiate() { ++lobbyCount; }

    const BanquetType m_BanquetType;

private:
    void OnClickLobby();

    BanquetSelectTap& lobby;
    BanquetData* guest = nullptr;
    int lobbyCount = 0;

    ui::Text txSeat{this, "txSeat"};
    ui::Button btn{this, "btn", ui::hidden, [this] { OnClickLobby(); }};
    ui::Image img_Head{&btn, "img_Head"};
    ui::Text text_Name{&btn, "text_Name"};
    ui::Text txOffer{&btn, "txOffer"};
};
