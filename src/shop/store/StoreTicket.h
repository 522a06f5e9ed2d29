#pragma once

#include "shop/store/StoreExchange.h"
#include "shop/store/StoreItem.h"

// The card of a ticket offer; the better bargains wear a ribbon.
class StoreItemTicket : public StoreItem {
public:
    StoreItemTicket(ui::Node* parent, std::string name, const StoreData& data, Choose choose);

private:
    ui::Image imgCorner{this, "imgCorner"};
};

// Grants an offer's tickets. They come with no bonus, whatever the table says.
class StoreTicketHint : public StoreExchange {
public:
    using StoreExchange::StoreExchange;

private:
    double Gain(const StoreData& offer) const override;
    void Deliver(const StoreData& offer) override;
};

// The shop's page of tickets.
class StoreTicket : public ui::Panel {
public:
    using Panel::Panel;
    void Init();
    void UpdateFreeTicket();

private:
    ui::Text textFreeWatchTicket{this, "textFreeWatchTicket"};
    ui::List<StoreItemTicket> cards{this, "cards"};
    StoreTicketHint m_StoreTicketHint{this, "m_StoreTicketHint"};
};
