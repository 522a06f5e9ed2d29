#pragma once

// The ids of the honour table that rules single out.
namespace HonourId {

inline constexpr int None = 0;

// Gained within one life; AchievementCtrl checks them.
inline constexpr int BankBreaks = 1001;
inline constexpr int Spouses = 1002;
inline constexpr int Fortune = 1003;
inline constexpr int Plots = 1004;
inline constexpr int Alone = 1005;
inline constexpr int EarlyFortune = 1006;
inline constexpr int LateFortune = 1007;
inline constexpr int SaltFields = 1008;
inline constexpr int EarningStreak = 1009;
inline constexpr int Hoard = 1010;
inline constexpr int FastestSalt = 1011;
inline constexpr int Unbeaten = 1050;

// Each of these has a flag of its own in the profile.
inline constexpr int Reputation = 1012;
inline constexpr int Duel = 1013;
inline constexpr int TopRank = 1014;

// Reported to DailyMissionState.
inline constexpr int RankedLife = 1015;
inline constexpr int RankedWin = 1016;
inline constexpr int HeirloomStar = 1017;
inline constexpr int ShipUpgrade = 1018;
inline constexpr int HeirloomDraw = 1019;
inline constexpr int FirstIndustry = 1020;
inline constexpr int LastIndustry = 1031;
inline constexpr int FirstGoods = 1032;
inline constexpr int LastGoods = 1043;
inline constexpr int TalentUpgrade = 1049;

// Reported too, but neither a mission nor a challenge.
inline constexpr int SaltWorkedOut = 1044;
inline constexpr int SaltClosedAtOnce = 1045;
inline constexpr int BankLoss = 1046;
inline constexpr int Twins = 1047;
inline constexpr int Branches = 1048;

constexpr bool IsOnlyReported(int id) {
    return id >= SaltWorkedOut && id <= Branches;
}

}  // namespace HonourId
