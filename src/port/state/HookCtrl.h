#pragma once

#include "engine/Event.h"
#include "engine/Singleton.h"
#include "port/map/HookPortCtrl.h"
#include "port/map/HookShipCtrl.h"
#include "port/state/HookData.h"

// The port idle game. Once started it sails and earns in every scene, and pays for the time that the game was away.
// It changes no widget as it runs: the port's screen reads it while that is shown.
class HookCtrl : public SingletonMono<HookCtrl> {
public:
    static constexpr float kBoostGrantSeconds = 3600;
    static constexpr float kMaxBoostSeconds = 28'800;

    HookCtrl(ui::Node* parent, std::string name);

    // Starts the port from the profile, unless it is running. A port whose guide is unfinished starts afresh, and
    // its guide with it.
    void Init();
    // Before another profile is loaded: stops the port and takes back what this profile's rewards unlocked.
    void Stop();
    void ReportLevel() const;

    // Income.
    void AddIncome(double income);
    void PayOfflineIncome(double seconds);
    double IncomeOfMinutes(int minutes) const;

    // Each does nothing unless it can be paid.
    void UpShip(ShipUpgrade upgrade);
    void UpPortLevel();

    // The boost, under which the ships are twice as fast and earn twice as much.
    void AdGetTime(float adTime);
    float BoostLeft() const { return std::max(m_data.save.adTime_remain, 0.0F); }
    bool IsBoosted() const { return BoostLeft() > 0; }

    // Lights the menu's red point while a level reward can be claimed.
    void RefeshRedTip();
    static inline bool ifNeedRedTip = false;

    HookData m_data;
    HookPortCtrl m_portCtrl;
    HookShipCtrl m_shipCtrl{m_portCtrl};
    Event<SeaPoint, double> tripPaid;  // where, and how much

private:
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;

    int BoostRate() const;
    void PayTrip(const HookShip& ship);
    void CalOfflineIncome();
    Routine RefreshTime();
    void WriteHookSaveData(bool atOnce = false);

    bool tag_init = false;
    bool showOfflineIncome = true;  // the next start pays for the time away
    int ticksUntilWrite = 0;
};
