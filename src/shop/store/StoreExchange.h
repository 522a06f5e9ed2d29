#pragma once

#include "engine/Ui.h"

struct StoreData;

// Asks before diamonds are exchanged for talent points or tickets.
class StoreExchange : public ui::Dialog {
public:
    using Dialog::Dialog;

    void ShowTab(const StoreData& pData);

protected:
    // What each kind of exchange supplies. `Deliver` runs once the diamonds are paid: it credits and reports.
    virtual double Gain(const StoreData& offer) const = 0;
    virtual void Deliver(const StoreData& offer) = 0;
    virtual void ReportShortage();

    static void TrackPurchase(const StoreData& offer, const char* storeType);
    static constexpr auto kReason = "兑换";

private:
    void Exchange();

    ui::Text txName{this, "txName"};
    ui::Image icon{this, "icon"};
    ui::Text txCost{this, "txCost"};
    ui::Text txGet{this, "txGet"};
    ui::Button btnExchange{this, "btnExchange", [this] { Exchange(); }};
    ui::Button btnClose{this, "btnClose", [this] { SetActive(false); }};

    const StoreData* data = nullptr;
};
