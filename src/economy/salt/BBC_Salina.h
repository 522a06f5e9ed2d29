#pragma once

#include "economy/salt/SalinaData.h"
#include "engine/Ui.h"

class BBC_SalinaCtrl;
class Player;

// A salt field on the market: its tile, who owns it, and what its year does to the player.
class BBC_Salina : public ui::Panel {
public:
    BBC_Salina(ui::Node* parent, std::string name, BBC_SalinaCtrl& controller, SalinaData field);

    SalinaData& GetData() { return m_SalinaData; }
    const SalinaData& GetData() const { return m_SalinaData; }
    bool GetIfhasBuy() const { return ifhasBuy; }
    bool WasEverBought() const { return tag_buy; }

    // Trade. A field that has been the player's before costs a multiple of its value.
    double GetPriceFactor() const;
    double GetBuyPrice() const;
    void BuySuccess();
    void SaleSuccess();
    void SkipNextCheck() { needProtect = true; }

    // A year's production, unless a mishap strikes. Pays the player and returns the whole part of the sum.
    double Income(Player& m_player, int price);
    void NextYear(int new_price);

    // Banquet awards: reopen an owned field that is closed for good (false for any other); make the next calls of
    // `Income` free of risk.
    bool BanquetSkill_3003();
    void BanquetSkill_5004(int productions);

    void UpdateUI();

private:
    bool IsStruck();
    void ReportMishap();
    void HightExploitAchievement();
    void ExploitOverAchievement();
    void ShowDetail();
    void PlayPendingSound();

    BBC_SalinaCtrl& m_controller;
    SalinaData m_SalinaData;
    bool ifhasBuy = false;
    bool tag_buy = false;
    bool needProtect = false;
    int BanquetSkill_5004Count = 0;
    bool isFirstYear = true;  // no year has produced yet
    int fullSpeedYears = 0;   // in a row
    bool tag_recordOver = false;
    bool closeSoundPending = false;

    ui::Text name_Text{this, "name_Text"};
    ui::Image bg_Image{this, "bg_Image"};
    ui::Node close_state_Obj{this, "close_state_Obj"};
    ui::Button btn{this, "btn", [this] { ShowDetail(); }};
};
