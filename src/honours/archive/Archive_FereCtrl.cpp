/*
 * Switches the spouses' page between the cards and the closer look in Msg. Init makes the cards,
 * but they get their content from UpdateFereMsg, which runs when the page is shown. ShowDetail
 * keeps the spouse whose voices Btn_PlaySound picks from, and Btn_CloseMag brings the cards back,
 * also when the page is hidden.
 */
#include "honours/archive/Archive_FereCtrl.h"

#include "engine/Random.h"
#include "family/spouses/FerePersonBase.h"
#include "foundation/player/GameDataController.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "honours/archive/SkillRange.h"
#include "online/analytics/Track.h"

void Archive_FereCtrl::Init() {
    cards.Clear();
    for (const auto& [ID, prototype] : GameDataController::Appointment_Persons_Datas) {
        if (ID != FereId::Nobody) cards.Add(*this, ID);
    }
}

void Archive_FereCtrl::UpdateFereMsg() {
    for (Archive_FereBtn* card : cards.Rows()) card->ShowMsg();
}

void Archive_FereCtrl::ShowDetail(std::shared_ptr<FerePersonBase> fere) {
    curFere = std::move(fere);
    Text_Name.SetText(curFere->GetName());
    Img_Fere.SetSprite(curFere->GetIcon());
    Text_SKill.SetText(Util::ToLanguageText("tx_code_FereSkill_Archive") + GetSkillWord(*curFere));
    Msg.SetActive(true);
    cards.SetActive(false);
}

std::string Archive_FereCtrl::GetSkillWord(const FerePersonBase& fere) {
    const std::string description = Util::ToLanguageText(fere.oriData->desc_2);
    // Text from the first '(' on is dropped; without one, find gives npos and the whole text
    // stays.
    std::string word = description.substr(0, description.find('('));
    for (int index = 0; index < fere.oriData->skillParamsCount; ++index) {
        SkillRange range;
        for (int level = 1; level <= FerePersonBase::kTopSkillLevel; ++level) {
            // Parameters count from 1 but placeholders from 0: "{0}" takes GetParam(1, level). A
            // level without a value is left out.
            if (const auto* param = fere.GetParam(index + 1, level)) range.Add(param->value);
        }
        range.FillInto(word, index);
    }
    std::erase(word, ' ');
    return word;
}

void Archive_FereCtrl::OnShown() {
    UpdateFereMsg();
    cards.ScrollTo(0);
    Track::Event("enter_couple");
}

void Archive_FereCtrl::Btn_PlaySound() {
    // Ends the voice still playing, so that two clicks do not overlap.
    StopVoice();
    const std::array voices{curFere->GetBeforeMgSound(), curFere->GetAfterMgSound(), curFere->GetRejectSound()};
    curPlayFereSound = Random::Pick(voices);
    SoundCtrl::Play(curPlayFereSound);
}

void Archive_FereCtrl::Btn_CloseMag() {
    // OnHidden comes here too; with no closer look open, leaving the page plays no closing sound.
    if (Msg.IsActive()) SoundCtrl::Play(SoundType::Close);
    StopVoice();
    Msg.SetActive(false);
    cards.SetActive(true);
}

void Archive_FereCtrl::StopVoice() {
    // The exchange forgets the voice, so a second call stops nothing.
    if (curPlayFereSound != SoundType::None) SoundCtrl::Stop(std::exchange(curPlayFereSound, SoundType::None));
}
