#pragma once

#include "economy/salt/BBC_Salina.h"
#include "economy/salt/BBC_SalinaDeal.h"
#include "economy/salt/Salina_Detail.h"

// The salt market: this year's price and risk, the life's fields, and their buying and selling.
class BBC_SalinaCtrl : public ui::Panel {
public:
    using Panel::Panel;

    // Where the words for the market's risk, and for a field's own, change.
    static constexpr std::array kRiskBands{6, 12, 18, 24};

    // The start of a life; a turn's income; its year end.
    void Init();
    void Income();
    void NextYear();

    std::vector<BBC_Salina*> GetList() const { return m_SalinaList.Rows(); }
    int GetSalinaPrice() const { return price; }
    int GetSalinaCoalRisk() const { return risk; }
    int GetOwnCount() const;
    // The value of the owned fields that are not closed for good.
    double GetTotalMoney() const;

    // Trade: the questions, the deals themselves, and a banquet guest's gift.
    void BuySalinaEvent(BBC_Salina& t_Salina);
    void SaleSalinaEvent(BBC_Salina& t_Salina);
    void BuyEvent(BBC_Salina& t_Salina);
    void SaleEvent(BBC_Salina& t_Salina);
    void BanquetSkill_4004(BBC_Salina& t_Salina) { TakeOver(t_Salina); }

    // For the fields. An eased life is spared every second strike, counted over all of them.
    bool SparesStrike();
    void FirstCloseRecord(const BBC_Salina& t_Salina);
    void ShowSalinaDetail(BBC_Salina& salina);

    Salina_Detail salina_Detail{this, "salina_Detail", *this};

private:
    void TakeOver(BBC_Salina& t_Salina);
    void SetMarket(int newPrice);

    int price = 0;
    int risk = 0;
    int warmCal = 0;
    bool isFirst = true;  // the first purchase and the first closure go into the life's record
    bool isFirstClose = true;

    ui::List<BBC_Salina> m_SalinaList{this, "m_SalinaList"};
    ui::Text price_Text{this, "price_Text"};
    ui::Text risk_coal_Text{this, "risk_coal_Text"};
    ui::Gauge risk_coal_Image{this, "risk_coal_Image"};
    BBC_SalinaDeal m_Deal{this, "m_Deal"};
    BBC_SalinaTip m_Tip{this, "m_Tip"};
};
