/*
 * Ties a resource to its balance in the profile and to its icon, so that paying and drawing share
 * one lookup. A payment changes the balance before saving, and a given reason is reported after
 * that.
 */
#include "honours/Payout.h"

#include "foundation/menu/MainCtrl.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/util/Util.h"

namespace {

struct Currency {
    double LocalSelfJsonData::*balance;
    const char* pictureKey;
};

// Any resource other than diamonds and tickets counts as talent points, so a new currency needs a
// line of its own here.
Currency CurrencyOf(Track::Resource resource) {
    if (resource == Track::Resource::Diamond) return {&LocalSelfJsonData::diamond, "icon_diamond"};
    if (resource == Track::Resource::Ticket) return {&LocalSelfJsonData::freeWatchTicket, "icon_ticket"};
    return {&LocalSelfJsonData::talentPoint, "icon_talent"};
}

}  // namespace

void Payout::Pay() const {
    PlayerPrfsTools::PlayData.*CurrencyOf(resource).balance += amount;
    PlayerPrfsTools::SaveUserData();
    MainCtrl::instance->UpdateUI();
}

void Payout::Pay(std::string_view reason) const {
    Pay();
    Track::Gained(resource, amount, reason);
}

std::string Payout::GetPicture() const {
    return Util::ToLanguageImg(CurrencyOf(resource).pictureKey);
}
