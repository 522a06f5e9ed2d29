/*
 * Shows the room of one spouse and handles the tries for a child. Init sets the spouse, silences
 * the greetings, then plays and shows the spouse's words; OnUpdate hides the bubble when its time
 * is up. Love uses up a try only when the chance is really rolled, not when a limit turns the
 * player away. The number of tries belongs to the room, so switching to another spouse does not
 * renew it.
 */
#include "family/home/FereMsg.h"

#include <algorithm>

#include "economy/house/HouseCtrl.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "family/children/ChildCtrl.h"
#include "family/home/FereCtrl.h"
#include "family/home/WelcomeVoices.h"
#include "family/spouses/FamilyRules.h"
#include "family/spouses/FerePs_3007.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Player.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "seasons/DramaCtrl.h"
#include "seasons/scenarios/DramaSeason_S1.h"

namespace {
// A FerePs_3007 that has another spouse to draw on gets that one's skill text added to its own.
// Everyone else, or a null GetOtherFere, gives the plain text.
std::string DescribeSkill(const FerePersonBase& fere) {
    const auto* imitator = dynamic_cast<const FerePs_3007*>(&fere);
    if (!imitator || !imitator->GetOtherFere()) return fere.GetSkillWord();
    return fere.GetSkillWord() +
           Util::ToLanguageText("tx_fere_specialSkillWord3007", imitator->GetOtherFere()->GetSkillWord());
}
}  // namespace

void FereMsg::Init(std::shared_ptr<FerePersonBase> ferePersonBase) {
    curFere = std::move(ferePersonBase);
    // Must come before ShowFereWord, or greetings still waiting or sounding would mix with the
    // spouse's words.
    StopWelcomeVoices(Player::Instance().listFere);
    ShowFereWord();
    Update_UI();
    // Restarted for each opening, so time spent on the last spouse's bubble does not shorten this
    // one.
    fereWordCurShowTime = 0;
    bgFereWord.SetActive(true);
    SetActive(true);
}

void FereMsg::OnUpdate() {
    if (!bgFereWord.IsActive()) return;
    fereWordCurShowTime += Time::DeltaTime();
    if (fereWordCurShowTime >= fereWordDefaultShowTime) HideFereWord();
}

void FereMsg::HideFereWord() {
    fereWordCurShowTime = 0;
    bgFereWord.SetActive(false);
}

void FereMsg::ResetLoveTime() {
    loveTime = 0;
    // No room may have been opened yet, and Update_UI needs a spouse.
    if (curFere) Update_UI();
}

void FereMsg::Update_UI() {
    const bool male = curFere->sex == Sex::Male;
    curtain0.SetSprite(Util::ToLanguageImg(male ? "fere_valance_male" : "fere_valance_female"));
    curtain1.SetSprite(Util::ToLanguageImg(male ? "fere_drape_male" : "fere_drape_female"));
    icon.SetSprite(curFere->GetIcon());
    txName.SetText(curFere->GetName());
    txFereWord.SetText(curFere->GetAfterMarriageWords());
    txSkill.SetText(DescribeSkill(*curFere));
    flowers.SetValue(curFere->curSkillLevel - 1);

    btnLove.SetInteractable(!curFere->tag_pregnent);
    btnLove.SetText(Util::ToLanguageText(curFere->tag_pregnent ? "tx_ui_pregnent" : "tx_ui_fereLove"));
    btnLove.SetSprite(Util::ToLanguageImg(curFere->tag_pregnent ? "fere_cradle" : "fere_heart"));
    // Shows the tries left, not those used: after one try it reads (2/3).
    txLoveTime.SetText(Format("({0}/{1})", loveTimeLimit - loveTime, loveTimeLimit));
}

void FereMsg::ShowFereWord() const {
    SoundCtrl::Play(curFere->GetAfterMgSound());
}

void FereMsg::Close() {
    SoundCtrl::Play(SoundType::Close);
    GameCtrl::instance->fereCtrl->HideMsg();
}

void FereMsg::Love() {
    GameHintCtrl& hints = *GameHintCtrl::instance;
    // The year's limit is tested before the room for a child, so when both apply the player hears
    // of the limit.
    if (loveTime >= loveTimeLimit) {
        hints.ShowOtherInformEventHint(Util::ToLanguageText("tx_code_makeCloseLimit"), SoundType::ClickFail);
    } else if (!HasRoomForChild()) {
        hints.ShowOtherInformEventHint(Util::ToLanguageText("tx_code_childNumlimit"), SoundType::ClickFail);
    } else if (CheckMakeCloseSuccess()) {
        ++loveTime;
        SoundCtrl::Play(SoundType::MakeLoveSuccess);
        ChildCtrl::SetBornChild(*curFere);
        hints.ShowOtherInformEventHint(Util::ToLanguageText("tx_code_makeCloseSuccess"), SoundType::Click);
        hints.ShowSetChildNameEventHint();
    } else {
        ++loveTime;
        hints.ShowOtherInformEventHint(Util::ToLanguageText("tx_code_nothingHappen"), SoundType::ClickFail);
    }
    hints.ShowHintText();
    // Redraws the tries left and, after a success, the button's new state.
    Update_UI();
}

bool FereMsg::CheckMakeCloseSuccess() {
    const float chance = FamilyRules::ConceptionChance(GameDataController::year, Player::Instance().adjHouse_1004,
                                                       GameCtrl::instance->dramaCtrl->tag_s1_loveHasLeastRate);
    // A chance of 0.3 succeeds on draws below 0.3. A chance of 0 cannot succeed, as no draw is
    // below 0.
    if (Random::Range(0.0f, 1.0f) >= chance) return false;
    DramaSeason_S1::ActSkill(DramaSeason_S1_Task::task1007);
    return true;
}

bool FereMsg::HasRoomForChild() {
    const Player::FereList& married = Player::Instance().listFere;
    // Pregnancies count as children already: with a limit of 4, three children and one pregnancy
    // make 4, which leaves no room for another.
    const auto expected =
        std::count_if(married.begin(), married.end(), [](const auto& fere) { return fere->tag_pregnent; });
    const GameCtrl& game = *GameCtrl::instance;
    return expected + std::ssize(game.childCtrl->allChild) < game.houseCtrl->curHouse->ChildLimit();
}
