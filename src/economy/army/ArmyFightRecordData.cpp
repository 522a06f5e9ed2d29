/*
 * Raises a battle's payout to the lowest threshold and turns the record's figures into localized
 * text for the title, strengths, payout, troop types and generals. The words are looked up in the
 * army tables on each call, so the record itself holds just numbers, row ids and the rival's name.
 */
#include "economy/army/ArmyFightRecordData.h"

#include <algorithm>

#include "economy/army/ArmyTables.h"
#include "foundation/util/NumConverFunTool.h"
#include "foundation/util/Util.h"

void ArmyFightRecordData::RaiseToLeastPayout() {
    // The first row serves as the least sum, so the table must start with its lowest threshold;
    // at(0) throws on an empty table.
    const double least = ArmyResultFightAssetLvDataDBModel::Instance().GetList().at(0).compareValue;
    fightAsset = std::max(fightAsset, least);
}

std::string ArmyFightRecordData::GetFightTitleWord(std::string_view key) const {
    // Strengths of 120 against 150 give a margin of -30, which picks the last row whose
    // compareValue is at most -30.
    const ArmyResultWord& outcome = ArmyResultFightLvDataDBModel::Instance().RowFor(fightValue_self - fightValue_enemy);
    const ArmyResultWord& spoils = ArmyResultFightAssetLvDataDBModel::Instance().RowFor(fightAsset);
    return Util::ToLanguageText(key, rivalName, Util::ToLanguageText(outcome.name), Util::ToLanguageText(spoils.name));
}

std::string ArmyFightRecordData::GetFightValueWord() const {
    return Util::ToLanguageText(tag_win ? "tx_ui_armyResultVS" : "tx_ui_armyResultVS_defeat", fightValue_self,
                                fightValue_enemy);
}

std::string ArmyFightRecordData::GetFightAssetWord() const {
    return Util::ToLanguageText("tx_ui_bankEearn", NumConverFunTool::UnitConverMOB(fightAsset));
}

std::string ArmyFightRecordData::GetTypeWord() const {
    return ArmyTypeDataDBModel::Instance().GetNames(listChooseTypeID, " ");
}

std::string ArmyFightRecordData::GetGeneralWord() const {
    std::string names;
    for (std::size_t i = 0; i < listGeneralItemDataID.size(); ++i) {
        if (i > 0) names += i % 2 == 0 ? '\n' : ' ';  // two to a line
        names += GeneralDataDBModel::Instance().Get(listGeneralItemDataID[i])->GetColorName();
    }
    return names;
}
