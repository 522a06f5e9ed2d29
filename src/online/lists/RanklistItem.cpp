/*
 * Fills the texts of a row once, in the constructor, from a server entry and from a value and
 * detail that the caller has already put into words.
 */
#include "online/lists/RanklistItem.h"

#include "foundation/util/Util.h"
#include "online/net/RankingListNationalData.h"

RanklistItem::RanklistItem(ui::Node* parent, std::string name, const NationalItemMsg& msg, int userNo,
                           std::string value, std::string detail)
    : Panel(parent, std::move(name)) {
    constexpr ui::Tone kFirstPlaces[] = {ui::Tone::Gold, ui::Tone::Slate, ui::Tone::Bad, ui::Tone::Good};
    txNum.SetText(ToText(msg.No) + ".");
    // Places count from 1 and the array from 0: place 4 takes index 3, and place 0 or 5 leaves the
    // tone alone.
    if (msg.No >= 1 && msg.No <= std::ssize(kFirstPlaces)) txNum.SetTone(kFirstPlaces[msg.No - 1]);

    const std::string player = ui::Literal(msg.name);
    txName.SetText(msg.No == userNo ? "<color=#FE5918FF>" + player + "</color>" : player);
    txProvince.SetText(msg.province.empty() ? Util::ToLanguageText("tx_code_dramaUnkown") : ui::Literal(msg.province));
    txValue.SetText(std::move(value));
    // Tested before the move below, which may empty it.
    txDetail.SetActive(!detail.empty());
    txDetail.SetText(std::move(detail));
}
