#pragma once

#include <memory>

#include "engine/Ui.h"
#include "family/dating/DateFereAssociate.h"
#include "family/dating/FereSpecialMarryAsk2006.h"

// A candidate's detail, where dates raise the favour until the next one is a proposal.
class DateFereMsg : public ui::Dialog {
public:
    using Dialog::Dialog;
    void Init(std::shared_ptr<FerePersonBase> fere);

    // A date, or at full favour the proposal. A matchmaker brings back a refusal as a plain hint.
    enum class Asked { InPerson, ByMatchmaker };
    void Court(Asked asked);

    // The two ends of a proposal.
    void ActMarry();
    void ShowReject();

    ui::Button btnAssociate{this, "btnAssociate", [this] { Associate(); }};

private:
    void SetMsg();
    void Associate();
    void RefuseForFullHouse(Asked asked);
    void JoinSets() const;
    void ShowFereWord() const;
    void OnClickClose();

    void UpdateRejectBtnUI();
    void UnlockMarriageLogic();
    void OnClickCloseReject();

    std::shared_ptr<FerePersonBase> curFere;
    DateFereAssociate dateFereAssociate{this, "dateFereAssociate", *this};
    FereSpecialMarryAsk2006 fereSpecialMarryAsk2006{this, "fereSpecialMarryAsk2006", *this};

    ui::Button icon{this, "icon", [this] { ShowFereWord(); }};
    ui::Text txName{this, "txName"};
    ui::Image imgProperty{this, "imgProperty"};
    ui::Text txProperty{this, "txProperty"};
    ui::Gauge m_slider{this, "m_slider"};
    ui::Text txGoodfeeling{this, "txGoodfeeling"};
    ui::Text txAssociateCost{this, "txAssociateCost"};
    ui::Button btnMatchmaker{this, "btnMatchmaker", [this] { dateFereAssociate.Init(*curFere); }};
    ui::Button btnClose{this, "btnClose", [this] { OnClickClose(); }};

    ui::Dialog objMarriageReject{this, "objMarriageReject", ui::View{"DateRejection"}};
    ui::Image imgReject{&objMarriageReject, "imgReject"};
    ui::Text txReject{&objMarriageReject, "txReject"};
    ui::Text txCondition{&objMarriageReject, "txCondition"};
    ui::Button btnExplainReject{&objMarriageReject, "btnExplainReject", [this] { UnlockMarriageLogic(); }};
    ui::Button btnCloseReject{&objMarriageReject, "btnClose", [this] { OnClickCloseReject(); }};
};
