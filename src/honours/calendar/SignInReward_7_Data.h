#pragma once

#include <string>

#include "foundation/tables/AbstractDBModel.h"

enum class SignInReward_Type {
    None,
    Talent,
    Diamond,
    Fere,
    Heirloom,
    FreeTicket,
    RollHeirloom_N,
    RollHeirloom_R,
    RollHeirloom_SR,
    RollHeirloom_SSR
};

enum class SignInWeek { None, Week_1, Week_2, Week_3, Week_4 };

// A reward of the sign-in calendar: that of a day, or an extra one that a day opens.
struct SignInReward_7_Data : AbstractEntity {
    static constexpr int kIdsPerKind = 1000;

    bool IsDay() const { return ID / kIdsPerKind == 1; }
    bool IsExtra() const { return ID / kIdsPerKind == 2; }
    // Whatever grade the kind names, it is one draw from the gold box.
    bool IsRoll() const { return rewardType >= SignInReward_Type::RollHeirloom_N; }

    int markTimeNum = 0;  // the day, from 1
    std::string dayDiscribe;
    SignInWeek signInWeek = SignInWeek::None;
    SignInReward_Type rewardType = SignInReward_Type::None;
    double value = 0;  // an amount, or the id of a spouse or an heirloom
    std::string rewardWord;
};

// Loads the calendar. The days come first and in order, so a day's place in the table is its index.
class SignInReward_7_DataDBModel : public AbstractDBModel<SignInReward_7_DataDBModel, SignInReward_7_Data> {
public:
    static constexpr auto FileName = "SignInReward/SignInReward_7_Data.data";
    static SignInReward_7_Data MakeEntity(const GameDataTableParser& row);

    // Notes in `GameDataController::dicSignIn7Fere` which day brings which spouse.
    void Init();
};
