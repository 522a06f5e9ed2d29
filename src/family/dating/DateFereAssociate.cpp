/*
 * Asks for consent to a date or proposal through the matchmaker: `Init` fills the dialog from the
 * candidate, and `OK` hands over to `DateFereMsg::Court`, which charges for the candidate that it
 * holds itself.
 */
#include "family/dating/DateFereAssociate.h"

#include "family/dating/DateFereMsg.h"
#include "family/spouses/FerePersonBase.h"
#include "foundation/player/Player.h"
#include "foundation/util/Util.h"

// `detail` is kept by reference and must outlive this dialog.
DateFereAssociate::DateFereAssociate(ui::Node* parent, std::string name, DateFereMsg& detail)
    : Dialog(parent, std::move(name)), dateFereMsg(detail) {}

void DateFereAssociate::Init(const FerePersonBase& fere) {
    const double price = fere.AssociateCost();
    icon.SetSprite(fere.GetIcon());
    txAsk.SetText(fere.IsReadyForProposal() ? Util::ToLanguageText("tx_code_marryAsk", ToText(price, "N0"))
                                            : Util::ToLanguageText("tx_code_AssociateAsk", price));
    btnOK.SetInteractable(Player::Instance().money >= price);
    SetActive(true);
}

void DateFereAssociate::OK() {
    SetActive(false);
    dateFereMsg.Court(DateFereMsg::Asked::ByMatchmaker);
}
