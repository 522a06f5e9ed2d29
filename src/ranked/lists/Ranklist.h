#pragma once

#include "online/lists/RankListLoader.h"
#include "online/lists/RanklistItem.h"

// One season's list of the richest, with the player's own place under it.
class Ranklist : public ui::Panel {
public:
    // A list with a badge sets the player's place on it, when he has one.
    enum class Badge { None, Shown };

    Ranklist(ui::Node* parent, std::string name, std::string replyName, std::function<Routine()> request,
             Badge badge = Badge::None);

    // Asks the server unless the list is on its way or has already come in this scene.
    void GetFormerMsgFromServer();

private:
    void ShowRows(const RankingListNationalData& list);

    const std::string replyName;
    const std::function<Routine()> request;
    const Badge badge;

    ui::Node objLoaded{this, "objLoaded", ui::hidden};
    ui::List<RanklistItem> rows{&objLoaded, "rows"};
    ui::Text txPlayerNum{&objLoaded, "txPlayerNum"};
    ui::Node bgPlayerNum{&objLoaded, "bgPlayerNum", ui::hidden};
    RankListLoader loader{this, "loader", [this](const RankingListNationalData& list) { ShowRows(list); }};
};
