#pragma once

// Decides the honours. Each check is called by the feature that owns the deciding value, just after that changes.
// A gained honour is counted in the profile, reported to the missions, queued as a popup and listed at game over.
namespace AchievementCtrl {

void Achievement1001();               // bank break-ups
void Achievement1002();               // spouses
void Achievement1003();               // a fortune
void Achievement1004();               // plots bought
void Achievement1005();               // a whole life alone
void Achievement1006();               // a fortune made young
void Achievement1007();               // a fortune made late
void Achievement1008();               // salt fields bought
void Achievement1009(int durantion);  // years in a row that a business earned
void Achievement1010(int durantion);  // years that goods lay in the warehouse
void Achievement1011(int durantion);  // years in a row at the fastest salt speed
void Achievement1050();               // an unbeaten army

// Announces a level of a lifetime line on the main menu, the first time its counter is found high enough.
void AchievementOverallAsc(int ID, double judgeValue);
// The same for every level of every line.
void CheckLifetimeLines();

// Whether the running life's scenario counts no honours.
bool AreIgnored();
// Whether the honour or challenge was ever reached.
bool IsReached(int ID);

}  // namespace AchievementCtrl
