/*
 * Holds the two season lists under tabs and has them fetched when the window opens. The tabs point
 * at the lists and at their tab control, so those are declared above them and are constructed
 * first.
 */
#pragma once

#include "foundation/widgets/CloseButton.h"
#include "foundation/widgets/Tabs.h"
#include "online/net/GameServer.h"
#include "ranked/lists/Ranklist.h"

// The window with the rank lists of this season and the last.
class RanklistCtrl : public ui::Dialog {
public:
    using Dialog::Dialog;

private:
    // Runs at each opening. Both lists are requested, whichever tab is in front; a list that has
    // already come or is on its way is not asked for again.
    void OnShown() override {
        tabCtrl_Normal.ShowFirstTab();
        ranklistNational.GetFormerMsgFromServer();
        ranklistLast.GetFormerMsgFromServer();
    }

    Ranklist ranklistNational{this, "national", GameServer::kNationalReply, GameServer::RequestNationalList,
                              Ranklist::Badge::Shown};
    Ranklist ranklistLast{this, "last", GameServer::kLastSeasonReply, GameServer::RequestLastSeasonList};
    TabCtrl_Normal tabCtrl_Normal{this, "tabs"};
    TabBase_Normal tabNational{&tabCtrl_Normal, "tabNational", TabType_Normal::Top_National, &ranklistNational};
    TabBase_Normal tabLast{&tabCtrl_Normal, "tabLast", TabType_Normal::Top_Last, &ranklistLast};
    CloseButton btnClose{this};
};
