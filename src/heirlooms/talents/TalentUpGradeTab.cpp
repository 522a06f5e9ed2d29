#include "heirlooms/talents/TalentUpGradeTab.h"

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
#include "online/account/DataController.h"
#include "online/analytics/StatsSDKInit.h"
#include "online/analytics/Track.h"

void TalentUpGradeTab::Init(TalentItem& leafItem) {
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
    if (leaf.IsLocked())
        txLocked.SetText(Util::ToLanguageText("tx_talent_locked", Util::ToLanguageText(leaf.formerLeaf->name)));

    objTxCost.SetActive(leaf.CanUpGrade());
    btnOK.SetActive(!leaf.CanUpGrade());
    txCost.SetText(leaf.CanUpGrade() ? ToText(leaf.NextCost()) : "");
    txCost.SetTone(leaf.NextCost() <= PlayerPrfsTools::PlayData.talentPoint ? ui::Tone::Default : ui::Tone::Bad);
}

void TalentUpGradeTab::UpGrade() {
    SetActive(false);
    if (!TalentCtrl::Instance().BuyLevel(item->talentData)) {
        // TODO(foundation): MainHintCtrl tag_showStore, ShowMainOtherHint("tx_code_SciencePointNotHint"), ShowHintText
        SoundCtrl::Play(SoundType::ClickFail);
        return;
    }
    // TODO(foundation): MainCtrl::UpdateTalentPoint
    TalentShow::CheckRedPoint();
    SoundCtrl::Play(SoundType::TalentUp);
    item->PlayUpgrade();

    const int level = TalentShow::GetTalentAllLv();
    Track::Event("level_up", {{"new_level", level}});
    Track::UserSet({{"current_level", level}});
    StatsSDKInit::SendEvent("talentUpGrade", ToText(level));
    DailyMissionState::Instance().DailyMissionExecute(HonourId::TalentUpgrade);
    DataController::AutoUploadUserData();
}

void TalentUpGradeTab::CheckUnlock() {
    // TODO(foundation): CheckHookOpen and the unlock hints
}

void TalentUpGradeTab::Close() {
    SoundCtrl::Play(SoundType::Close);
    SetActive(false);
}
