#pragma once

#include "engine/Ui.h"
#include "family/home/FereItem.h"
#include "family/home/FereMsg.h"

// The family's page of spouses: a slot for each place in the house, the harmony they have reached, and in place of
// that list the detail of one.
class FereCtrl : public ui::Panel {
public:
    using Panel::Panel;
    void Init();

    // The slots. `CreateFereItem` adds as many as the current house has more.
    void ClearFereItem();
    void CreateFereItem();
    void UpdateUI();
    // Shows the three properties' emblems, or harmony's alone.
    void UpdateUI_PropertyIconHide();
    // The flowers that the family's harmony lights.
    static int GetFlowerCount();

    // The detail.
    void ShowFamilyFereMsg(std::shared_ptr<FerePersonBase> ferePersonBase);
    void HideMsg();

    FereMsg fereMsg{this, "fereMsg"};

private:
    void OnShown() override;
    void OnHidden() override { HideAllFereRedPoint(); }
    static void HideAllFereRedPoint();
    void PutFereIntoFereItem();
    void UpdateUI_Propery();
    void PlayFereSound();

    bool tag_allowFereTalk = true;  // the family has not yet greeted the player
    ui::Node objFereList{this, "objFereList"};
    ui::List<FereItem> listFereItem{&objFereList, "listFereItem"};
    ui::Text txFereCount{&objFereList, "txFereCount"};
    ui::Node txNoFerePlace{&objFereList, "txNoFerePlace"};
    ui::Gauge flowers{&objFereList, "flowers"};
    ui::Image imgHeaven{&objFereList, "imgHeaven"};
    ui::Image imgEarth{&objFereList, "imgEarth"};
    ui::Image imgMan{&objFereList, "imgMan"};
    ui::Image imgHarmony{&objFereList, "imgHarmony"};
};
