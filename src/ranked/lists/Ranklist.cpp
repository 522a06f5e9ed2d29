/*
 * Fetches one rank list through its loader and shows the rows with the player's own place beneath.
 * The loader calls ShowRows when the list comes, and objLoaded stays hidden until then.
 */
#include "ranked/lists/Ranklist.h"

#include "foundation/util/Util.h"

Ranklist::Ranklist(ui::Node* parent, std::string name, std::string replyName, std::function<Routine()> request,
                   Badge badge)
    : Panel(parent, std::move(name)), replyName(std::move(replyName)), request(std::move(request)), badge(badge) {}

void Ranklist::GetFormerMsgFromServer() {
    // Both checks matter: without them, reopening the window would send the request again and
    // could add the rows twice.
    if (!loader.IsWaiting() && !loader.HasLoaded(replyName)) loader.Load(replyName, request);
}

void Ranklist::ShowRows(const RankingListNationalData& list) {
    for (const NationalItemMsg& row : list.ranklist) rows.Add(row, list.userNo, Util::NumFormat3(row.money));
    // An unlisted player gets a muted text instead of a number, and no badge.
    const bool listed = list.userNo != RankingListNationalData::kNotListed;
    txPlayerNum.SetText(listed ? ToText(list.userNo) : Util::ToLanguageText("tx_code_notInTop"));
    txPlayerNum.SetTone(listed ? ui::Tone::Bad : ui::Tone::Muted);
    bgPlayerNum.SetActive(listed && badge == Badge::Shown);
    objLoaded.SetActive(true);
}
