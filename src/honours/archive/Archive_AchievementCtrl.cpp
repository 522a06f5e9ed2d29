#include "honours/archive/Archive_AchievementCtrl.h"

#include "foundation/util/Util.h"
#include "honours/achievements/HonourLine.h"
#include "online/analytics/Track.h"

void Archive_AchievementCtrl::Init() {
    lines.Clear();
    for (const HonourLine& line : kHonourLines) lines.Add(*this, line);
}

void Archive_AchievementCtrl::ShowAward(double award) {
    Text_Award.SetText(ToText(award) + " " + Util::ToLanguageText("tx_code_AchievementAward"));
    AwardShow.SetActive(true);
}

void Archive_AchievementCtrl::OnShown() {
    Track::Event("enter_honour");
    for (Archive_AchievementBtn* row : lines.Rows()) {
        row->ShowMsg();
        if (row->GetState() == AchievementState::Done) lines.MoveTo(*row, lines.Size());
        if (row->GetState() == AchievementState::Award) lines.MoveTo(*row, 0);
    }
    lines.ScrollTo(0);
}
