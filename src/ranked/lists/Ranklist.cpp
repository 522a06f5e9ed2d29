#include "ranked/lists/Ranklist.h"

#include "foundation/util/Util.h"

Ranklist::Ranklist(ui::Node* parent, std::string name, std::string replyName, std::function<Routine()> request)
    : Panel(parent, std::move(name)), replyName(std::move(replyName)), request(std::move(request)) {}

void Ranklist::GetFormerMsgFromServer() {
    if (!loader.IsWaiting() && !loader.HasLoaded(replyName)) loader.Load(replyName, request);
}

void Ranklist::ShowRows(const RankingListNationalData& list) {
    for (const NationalItemMsg& row : list.ranklist) rows.Add(row, list.userNo, Util::NumFormat3(row.money));
    const bool listed = list.userNo != RankingListNationalData::kNotListed;
    txPlayerNum.SetText(listed ? ToText(list.userNo) : Util::ToLanguageText("tx_code_notInTop"));
    txPlayerNum.SetTone(listed ? ui::Tone::Bad : ui::Tone::Muted);
    objLoaded.SetActive(true);
}
