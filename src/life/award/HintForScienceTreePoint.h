#pragma once

#include <string>

#include "engine/Ui.h"
#include "shop/tickets/StoreAndTicket.h"

// Tells the talent points that a life has earned, which are already in the profile, and offers to triple them for a
// video or a ticket: a few times a day, and never after the first life.
class HintForScienceTreePoint : public ui::Dialog {
public:
    using Dialog::Dialog;
    std::string ViewName() const override { return "HintForScienceTreePoint"; }

    void SetMsg(const std::string& point);
    // The video's reward.
    void GrantByVideo();

    ui::Button objBtn_GetAtOnce{this, "objBtn_GetAtOnce", [this] { Close(); }};

protected:
    virtual void WatchAD();
    // The reason is the one that analytics give for the extra points.
    virtual void OnTripled(double extraPoints, const char* reason);

private:
    void GetADRewardFreeTicket();
    void Triple(const char* reason);
    void Close();

    ui::Text txTitlePoiont{this, "txTitlePoiont"};
    ui::Button btnBgBt{this, "btnBgBt", [this] { Close(); }};
    ui::Node objBtns{this, "objBtns"};
    ui::Button objBtn_AD{&objBtns, "objBtn_AD", [this] { WatchAD(); }};
    ui::Button objBtn_FreeTicket{&objBtns, "objBtn_FreeTicket", [this] { GetADRewardFreeTicket(); }};
    ui::Text txSurplus{&objBtns, "txSurplus"};
    StoreAndTicket m_StoreAndTicket{&objBtns, "m_StoreAndTicket"};

    double curPoint = 0;
};

// The award of a ranked life.
class HintForScienceTreePoint_Qualify : public HintForScienceTreePoint {
public:
    using HintForScienceTreePoint::HintForScienceTreePoint;

private:
    void WatchAD() override;
    void OnTripled(double extraPoints, const char* reason) override;
};

// The award of a scenario.
class HintForScienceTreePoint_Drama : public HintForScienceTreePoint {
public:
    using HintForScienceTreePoint::HintForScienceTreePoint;

private:
    void WatchAD() override;
    void OnTripled(double /*extraPoints*/, const char* /*reason*/) override {}
};
