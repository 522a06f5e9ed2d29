/*
 * Declares the fight dialog and the small price question it opens before a draw. The dialog has
 * two alternative parts, one for paying and one for preparing the battle, and the campaign's paid
 * flag decides which is visible. Its buttons are bound to the private handlers where they are
 * declared, except those whose slot is known only at run time.
 */
#pragma once

#include "economy/army/ArmyFightAsk_GeneralItem_UI.h"
#include "economy/army/ArmyOvercomeMsg.h"
#include "economy/army/ArmyTypeChooseTab.h"
#include "foundation/widgets/CloseButton.h"

// Names the price of drawing a general.
class ArmyRollGeneralAsk : public ui::Dialog {
public:
    using Dialog::Dialog;

    ui::Text txTitle{this, "txTitle"};
    // Has no handler until BeforeRollGeneral gives it one for the tapped slot.
    ui::Button btnOK{this, "btnOK"};

private:
    CloseButton btnClose{this};
};

// The fight dialog: pay an area's cost, choose troops, hire generals and march.
class ArmyFightAsk : public ui::Dialog {
public:
    using Dialog::Dialog;
    void ShowTab(ArmyArea& p_armyArea);

private:
    void OnCreated() override;
    void OnUpdate() override;

    // The buttons.
    void PayFightCost();
    void ShowTypeChoose();
    void ShowOvercomeListMsg();
    void BeforeRollGeneral(std::size_t slot);
    void RollGeneral(std::size_t slot);
    void Battle();
    void Escape();
    void Close();

    // Hides the dialog and brings the game's music back.
    void Leave();
    void UpdateUI();
    void UpdateUI_Weak();

    // The area the dialog was last opened for. The handlers use it without a check, so ShowTab has
    // to come first.
    Handle<ArmyArea> armyArea;

    ui::Image icon{this, "icon"};
    ui::Text txName{this, "txName"};
    ui::Text txMoney{this, "txMoney"};
    ui::Text txFightValue{this, "txFightValue"};
    ui::Text txEnemyAsset{this, "txEnemyAsset"};
    ui::Text txFightCost{this, "txFightCost"};
    ui::Text txWeak{this, "txWeak"};
    ui::Button btnOvercome{this, "btnOvercome", [this] { ShowOvercomeListMsg(); }};
    ui::Button btnClose{this, "btnClose", [this] { Close(); }};

    // Members are constructed in the order of declaration, so a node must stand before the
    // children that take its address.
    ui::Node objPayCostAsk{this, "objPayCostAsk"};
    ui::Text txPayCostAsk{&objPayCostAsk, "txPayCostAsk"};
    ui::Button btnPay{&objPayCostAsk, "btnPay", [this] { PayFightCost(); }};

    ui::Node objPart_Choose{this, "objPart_Choose"};
    ui::Text txTypeChoose{&objPart_Choose, "txTypeChoose"};
    ui::Button btnTypeChoose{&objPart_Choose, "btnTypeChoose", [this] { ShowTypeChoose(); }};
    // Filled once, in OnCreated, with ArmyCampaign::kSlots rows.
    ui::List<ArmyFightAsk_GeneralItem_UI> listGeneralItemUI{&objPart_Choose, "listGeneralItemUI"};
    ui::Button btnBattle{&objPart_Choose, "btnBattle", [this] { Battle(); }};
    ui::Button btnEscape{&objPart_Choose, "btnEscape", [this] { Escape(); }};

    ArmyRollGeneralAsk rollGeneralAsk{this, "rollGeneralAsk"};
    ArmyTypeChooseTab armyTypeChooseTab{this, "armyTypeChooseTab"};
    ArmyOvercomeMsg armyOvercomeMsg{this, "armyOvercomeMsg"};
};
