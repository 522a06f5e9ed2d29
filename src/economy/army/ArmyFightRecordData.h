#pragma once

#include <string>
#include <vector>

// One battle. It is decided when it is launched, and told and paid when its years are over.
struct ArmyFightRecordData {
    // No battle pays less than the least sum that has a word.
    void RaiseToLeastPayout();

    // Its texts. A title's key takes the rival's name, the word for the outcome and the word for the payout.
    std::string GetFightTitleWord(std::string_view key) const;
    std::string GetFightValueWord() const;
    std::string GetFightAssetWord() const;
    std::string GetTypeWord() const;
    std::string GetGeneralWord() const;

    std::string rivalName;
    double fightValue_self = 0;
    double fightValue_enemy = 0;
    double coeficient_overcome = 0;  // the weakness factor
    std::vector<int> listChooseTypeID;
    std::vector<int> listGeneralItemDataID;
    bool tag_win = false;
    double fightAsset = 0;  // the payout
};
