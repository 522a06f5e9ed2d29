#pragma once

#include "shop/store/StoreExchange.h"
#include "shop/store/StoreItem.h"

// The card of a talent-point offer.
class StoreItemTalent : public StoreItem {
public:
    StoreItemTalent(ui::Node* parent, std::string name, const StoreData& data, Choose choose);

private:
    ui::Text txExGet{this, "txExGet"};
};

// Grants an offer's talent points with its bonus.
class StoreExchangeTalent : public StoreExchange {
public:
    using StoreExchange::StoreExchange;

private:
    double Gain(const StoreData& offer) const override;
    void Deliver(const StoreData& offer) override;
    void ReportShortage() override;
};

// The shop's page of talent points.
class StoreTalent : public ui::Panel {
public:
    using Panel::Panel;
    void Init();

private:
    ui::List<StoreItemTalent> cards{this, "cards"};
    StoreExchangeTalent storeExchangeTalent{this, "storeExchangeTalent"};
};
