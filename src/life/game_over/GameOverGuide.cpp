#include "life/game_over/GameOverGuide.h"

#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "life/hints/GameHintCtrl.h"

void GameOverGuide::Show(std::string_view textKey, ui::Node* target) {
    CloseGuid();
    const bool male = PlayerPrfsTools::PlayData.fereSex == Sex::Male;
    fereImg.SetSprite(Util::ToLanguageImg(male ? "fere_1001_male_head" : "fere_1001_female_head"));
    txWord.SetText(Util::ToLanguageText(textKey));
    btnNext.SetActive(!target);
    lifted = target;
    if (lifted) lifted->SetLifted(true);
    SetActive(true);
}

void GameOverGuide::CloseGuid() {
    if (lifted) lifted->SetLifted(false);
    SetActive(false);
}

void GameOverGuide::OnClickNext() {
    SoundCtrl::Play(SoundType::Click);
    CloseGuid();
    GameHintCtrl::instance->ShowHintText();
}
