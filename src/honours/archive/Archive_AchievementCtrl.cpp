/*
 * Builds a row for each honour line, refreshes and sorts the rows when the page is shown, and
 * opens the award dialog when a row reports a claim. A claim does not sort, so the row keeps its
 * place until the next showing.
 */
#include "honours/archive/Archive_AchievementCtrl.h"

#include "foundation/util/Util.h"
#include "honours/achievements/HonourLine.h"
#include "online/analytics/Track.h"

void Archive_AchievementCtrl::Init() {
    // Old rows go first, so that a repeated Init does not double them.
    lines.Clear();
    for (const HonourLine& line : kHonourLines) lines.Add(*this, line);
    Sort();
}

void Archive_AchievementCtrl::ShowAward(double award) {
    Text_Award.SetText(ToText(award) + " " + Util::ToLanguageText("tx_code_AchievementAward"));
    AwardShow.SetActive(true);
}

void Archive_AchievementCtrl::OnShown() {
    Track::Event("enter_honour");
    for (Archive_AchievementBtn* row : lines.Rows()) row->ShowMsg();
    Sort();
    lines.ScrollTo(0);
}

// Claimable lines come first and finished ones last; each row but the first hangs from the one above it.
void Archive_AchievementCtrl::Sort() {
    for (Archive_AchievementBtn* row : lines.Rows()) {
        if (row->GetState() == AchievementState::Done) lines.MoveTo(*row, lines.Size());
        if (row->GetState() == AchievementState::Award) lines.MoveTo(*row, 0);
    }
    // The cords depend on final positions, so they are set after the moves.
    for (std::size_t index = 0; index < lines.Size(); ++index) lines[index].Img_Tether.SetActive(index != 0);
}
