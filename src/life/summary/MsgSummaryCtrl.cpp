/*
 * Gathers the year's queued lines into four boxes, totals them and opens the summary with coins
 * and a sound to match. UpdateContent empties the queues, but the boxes keep their rows, which
 * lets the ledger button show the same year again without new data. Which boxes are active is the
 * record of whether there is anything to show.
 */
#include "life/summary/MsgSummaryCtrl.h"

#include <algorithm>
#include <array>

#include "foundation/player/Player.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/NumConverFunTool.h"
#include "foundation/util/Util.h"
#include "life/guides/GuidCtrl.h"
#include "life/hints/GameHintCtrl.h"

namespace {

struct Rain {
    double fromPercent;  // the year's income as a share of the total assets
    const char* size;
    SoundType sound;
};

// Must stay in ascending order, because PlayRain keeps the last row whose threshold is reached.
constexpr std::array<Rain, 3> kRains{{
    {0, "Light", SoundType::MoneyRain1},
    {5, "Steady", SoundType::MoneyRain2},
    {20, "Heavy", SoundType::MoneyRain3},
}};

}  // namespace

bool MsgSummaryCtrl::UpdateContent() {
    GameHintCtrl& hints = *GameHintCtrl::instance;
    // Assigned, not added, which drops last year's total; the other boxes add to it.
    allIncome = bbcBox.TakeLines(hints.BBCHintList);
    const double industryIncome = incomeBox.TakeLines(hints.IncomeHintList);
    // Only the business lines count towards this running sum, so their income is kept apart before
    // it joins the total.
    Player::Instance().industrySeal += industryIncome;
    allIncome += industryIncome;
    allIncome += fereBox.TakeLines(hints.FereHintList);
    allIncome += childBox.TakeLines(hints.ChildHintList);
    // Asked only after all four boxes have taken their lines, since each call also shows or hides
    // its box.
    if (!HasContent()) return false;

    all_Income_text.SetText(Util::ToLanguageText("tx_code_SummaryIncome", NumConverFunTool::UnitConverMOB(allIncome)));
    all_Income_text.SetTone(allIncome < 0 ? ui::Tone::Bad : ui::Tone::Good);
    SetActive(true);
    PlayRain();
    return true;
}

void MsgSummaryCtrl::OnClickShow() {
    SoundCtrl::Play(SoundType::Click);
    SetActive(HasContent());
    if (!HasContent()) GameHintCtrl::instance->ShowOnce(Util::ToLanguageText("tx_code_noIncomeEvent"));
}

bool MsgSummaryCtrl::HasContent() const {
    const std::vector<Node*>& boxes = listBox.Children();
    // A box is active when its last TakeLines had lines, so this still answers correctly after the
    // queues are emptied.
    return std::any_of(boxes.begin(), boxes.end(), [](const Node* box) { return box->IsActive(); });
}

void MsgSummaryCtrl::PlayRain() {
    // An income of 100 on total assets of 1000 is 10 per cent, which passes 0 and 5 but not 20, so
    // the rain is "Steady".
    const double percent = allIncome / Player::Instance().GetTotalMoney() * 100;
    for (std::size_t size = 0; size < kRains.size(); ++size) {
        if (percent >= kRains[size].fromPercent) rainSize = size;
    }
    // A loss reaches no threshold and leaves the earlier size in place. Until a year without a
    // loss has set one, no coins fall and the lightest sound plays.
    if (rainSize) rain.Play(kRains[*rainSize].size);
    SoundCtrl::Play(kRains[rainSize.value_or(0)].sound);
}

ui::Animation MsgSummaryCtrl::Shower(std::string size) {
    // The coins fall only the height of the page, and are done while it is still opening.
    constexpr float kSeconds = 1.6F;
    return {std::move(size), kSeconds};
}

void MsgSummaryCtrl::OnClickClose() {
    SoundCtrl::Play(SoundType::Close);
    rain.Stop();
    SetActive(false);
    GameHintCtrl::instance->ShowHintText();
    GuidCtrl::instance->GuidShowMaskMessage();
}
