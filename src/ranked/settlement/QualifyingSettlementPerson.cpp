/*
 * Fills one row of the final order from a runner's place, name, province and assets. The place
 * decides which of three displays is switched on: a picture with a box, a note for leaving early,
 * or a plain number.
 */
#include "ranked/settlement/QualifyingSettlementPerson.h"

#include "foundation/util/NumConverFunTool.h"
#include "foundation/util/Util.h"
#include "ranked/race/QualifyPerson.h"
#include "ranked/settlement/QualifyingSettlementRewardCtrl.h"
#include "ranked/settlement/SettlementTables.h"

QualifyingSettlementPerson::QualifyingSettlementPerson(ui::Node* parent, std::string name, const QualifyPerson& person,
                                                       int playersChange)
    : Panel(parent, std::move(name)) {
    if (person.rankNum <= kPodium) {
        imgTopThree.SetActive(true);
        imgTopThree.SetSprite(Util::ToLanguageImg("race_place_" + ToText(person.rankNum)));
        // The box is a child of the place picture, so it is seen only in these rows.
        imgBox.SetSprite(QualifyingSettlementRewardCtrl::BoxPicture(person.rankNum));
    } else if (person.rankNum == kLeftEarly) {
        objLeaveEarly.SetActive(true);
    } else {
        // Reached by places 4 to 8.
        txRank.SetActive(true);
        txRank.SetText(ToText(person.rankNum));
    }
    txName.SetText(person.name);
    txProvince.SetText(person.province);
    txAsset.SetText(NumConverFunTool::UnitConverMOB(person.asset));

    // The texts below are set in every row, but they hang under this image and so show in the
    // player's row alone.
    imgChange.SetActive(person.IsPlayer());
    const bool gained = playersChange > 0;
    imgChange.SetSprite(Util::ToLanguageImg(gained ? "icon_up" : "icon_down"));
    // The sign is written by hand, hence the absolute value: a change of -5 reads \"-5\". No
    // change counts as not gained and reads \"-0\" with the down icon.
    txChange.SetText(Util::ToLanguageText("tx_code_QualifyingIntegral") + (gained ? "+" : "-") +
                     ToText(std::abs(playersChange)));
}
