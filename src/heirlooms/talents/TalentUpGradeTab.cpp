/*
 * Explains one talent and handles the purchase of its next level. Init stores the leaf item, fills
 * the sheet and shows it; the purchase later reads the talent through the same item. A successful
 * purchase refreshes the menu's points, plays the upgrade on the item and reports the new total
 * level. CheckUnlock stands apart from the sheet: it compares that total with two thresholds and
 * opens what belongs to them.
 */
#include "heirlooms/talents/TalentUpGradeTab.h"

#include "foundation/menu/MainCtrl.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Global.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "heirlooms/talents/TalentCtrl.h"
#include "heirlooms/talents/TalentItem.h"
#include "heirlooms/talents/TalentShow.h"
#include "honours/HonourIds.h"
#include "honours/missions/DailyMissionState.h"
#include "life/hints/MainHintCtrl.h"
#include "online/account/DataController.h"
#include "online/analytics/StatsSDKInit.h"
#include "online/analytics/Track.h"

namespace {
// The spouses who bring the news.
constexpr int kHeirloomHerald = 3004;
constexpr int kRankedHerald = 2002;

// Takes a language key, not finished text, and needs the main menu's hint controller to exist.
void Announce(int fereID, const char* textKey, bool turnOver) {
    MainHintCtrl::instance->ShowFereHint(fereID, Util::ToLanguageText(textKey), SoundType::PopTab, turnOver);
    MainHintCtrl::instance->ShowHintText();
}

void UnlockHeirlooms() {
    Global::tag_heirloomGuid = true;
    Announce(kHeirloomHerald, "tx_code_unlockHeirloom", false);
    MainCtrl::instance->objRedPoint_heirloom.SetActive(true);
    MainCtrl::instance->CheckHeirloomBtnColor();
}

void UnlockRankedPlay() {
    Global::tag_qualifyGuid = true;
    Announce(kRankedHerald, "code_qualifyingUnlock", true);
    MainCtrl::instance->objRedPoint_qualify.SetActive(true);
    MainCtrl::instance->CheckQualifyBtnColor();
}
}  // namespace

void TalentUpGradeTab::Init(TalentItem& leafItem) {
    // Has to be set before SetMsg, which reads the talent through it.
    item = &leafItem;
    SetMsg();
    SetActive(true);
}

void TalentUpGradeTab::SetMsg() {
    const TalentData& leaf = item->talentData;
    icon.SetSprite(Util::ToLanguageImg(leaf.iconPath));
    txName.SetText(Util::ToLanguageText(leaf.name));
    txLevel.SetText(Util::ToLanguageText("tx_talent_level", leaf.curLevel, leaf.maxLv));
    txIntroduce.SetText(leaf.Describe());

    txLocked.SetActive(leaf.IsLocked());
    // The former leaf is read just for a locked talent, so being locked must imply that there is
    // one.
    if (leaf.IsLocked())
        txLocked.SetText(Util::ToLanguageText("tx_talent_locked", Util::ToLanguageText(leaf.formerLeaf->name)));

    // The cost and the OK button exclude each other. btnUpGrade is a child of objTxCost, so hiding
    // the cost hides the buy button too.
    objTxCost.SetActive(leaf.CanUpGrade());
    btnOK.SetActive(!leaf.CanUpGrade());
    txCost.SetText(leaf.CanUpGrade() ? ToText(leaf.NextCost()) : "");
    // Exactly enough points will do: a cost of 3 with 3 points keeps the default tone.
    txCost.SetTone(leaf.NextCost() <= PlayerPrfsTools::PlayData.talentPoint ? ui::Tone::Default : ui::Tone::Bad);
}

void TalentUpGradeTab::UpGrade() {
    SetActive(false);
    // When the purchase is refused, the method ends with a hint, and nothing is reported or
    // uploaded.
    if (!TalentCtrl::Instance().BuyLevel(item->talentData)) {
        MainHintCtrl::instance->tag_showStore = true;
        MainHintCtrl::instance->Tell(Util::ToLanguageText("tx_code_SciencePointNotHint"));
        SoundCtrl::Play(SoundType::ClickFail);
        return;
    }
    MainCtrl::instance->UpdateTalentPoint();
    SoundCtrl::Play(SoundType::TalentUp);
    item->PlayUpgrade();

    // Read after the purchase, so that the total includes the new level.
    const int level = TalentShow::GetTalentAllLv();
    Track::Event("level_up", {{"new_level", level}});
    Track::UserSet({{"current_level", level}});
    StatsSDKInit::SendEvent("talentUpGrade", ToText(level));
    DailyMissionState::Instance().DailyMissionExecute(HonourId::TalentUpgrade);
    DataController::AutoUploadUserData();
}

void TalentUpGradeTab::CheckUnlock() {
    MainCtrl::instance->CheckHookOpen();
    const int level = TalentShow::GetTalentAllLv();
    // Tests for equality, not for at least: with a threshold of 10, a total of 10 unlocks and 11
    // does not. The check therefore has to run after each level gained.
    if (level == GameDataController::heirloomUnlockLv) UnlockHeirlooms();
    if (level == GameDataController::qualifyUnlockLv) UnlockRankedPlay();
}
