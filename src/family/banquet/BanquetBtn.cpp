/*
 * Shows one banquet seat and keeps its guest together with the count of lobbying attempts, which
 * sets the price. The guest is only pointed to, not owned, and its fere must be set before it is
 * seated.
 */
#include "family/banquet/BanquetBtn.h"

#include "family/banquet/BanquetSelectTap.h"
#include "family/spouses/FerePersonBase.h"
#include "foundation/player/Player.h"
#include "foundation/util/Util.h"

BanquetBtn::BanquetBtn(ui::Node* parent, std::string name, BanquetType type, BanquetSelectTap& lobby)
    : Panel(parent, std::move(name)), m_BanquetType(type), lobby(lobby) {
    txSeat.SetText(Util::ToLanguageText("tx_banquet_seat_" + ToText(static_cast<int>(type))));
}

void BanquetBtn::Seat(BanquetData* newGuest, int refusals) {
    guest = newGuest;
    lobbyCount = refusals;
    // An empty seat hides the button and with it the guest's picture and texts, so their old
    // contents can stay.
    btn.SetActive(guest != nullptr);
    if (!guest) return;
    img_Head.SetSprite(guest->fere->GetIconHead());
    text_Name.SetText(guest->fere->GetName());
    txOffer.SetText(Util::ToLanguageText(guest->lobbyHeadDescribe, guest->fere->GetName(), ""));
}

void BanquetBtn::TakeGuestOf(const BanquetBtn& other) {
    // The other seat is left as it is; the caller refills it.
    if (other.guest && other.guest->tag_leave) return Seat(nullptr);
    Seat(other.guest, other.lobbyCount);
}

double BanquetBtn::GetLobbyCost() const {
    // Needs a guest. An empty seat's button is hidden, so a tap cannot lead here from one.
    return guest->GetLobbyCost(m_BanquetType, lobbyCount, Player::Instance().adjFere_2007);
}

void BanquetBtn::OnClickLobby() {
    SoundCtrl::Play(SoundType::Click);
    lobby.ShowMSG(*this);
}
