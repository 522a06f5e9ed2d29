/*
 * Sells a change of mood, upwards by drink and downwards by talk. Show draws the change and offers
 * the price for the current count; the tap pays, applies the change, closes the panel and opens
 * the shared tip with the result. The value drawn by Show is the one used later, so Show has to
 * come before each purchase.
 */
#include "family/entertainment/MoodPastimes.h"

#include "engine/Random.h"
#include "family/dating/DateCtrl.h"
#include "family/entertainment/EntertainBase.h"
#include "foundation/player/Player.h"
#include "foundation/util/Util.h"
#include "life/hints/GameHintCtrl.h"
#include "online/analytics/StatsSDKInit.h"
#include "online/analytics/Track.h"

namespace {
constexpr int kLeastChange = 10;
constexpr int kGreatestChange = 30;
}  // namespace

void EntertainTip::Init(int moodChange, std::string tip) {
    contentText.SetText(std::move(tip));
    result_mood.SetText(ToText(moodChange));
    result_mood.SetTone(moodChange < 0 ? ui::Tone::Bad : ui::Tone::Good);  // written as gains and losses are
    bg_img.SetSprite(Util::ToLanguageImg(moodChange < 0 ? "pastime_talk" : "pastime_drink"));
    SetActive(true);
}

void EntertainTip::CloseSelf() {
    SetActive(false);
    SoundCtrl::Play(SoundType::Close);
    GameHintCtrl::instance->ShowHintText();
}

void MoodPastime::DrawMood(int from, int to) {
    // Drawn on opening and not on payment: the player sees only the range, and opening the panel
    // again draws anew.
    moodValue = Random::Range(from, to);
    // A drink draws from 10 up to 30 and shows 10 ~ 29; a talk shows -30 ~ -11.
    mood_text.SetText(Format("{0} ~ {1}", from, to - 1));  // the ends that the draw can give
}

void MoodPastime::Enjoy() {
    Player& player = Player::Instance();
    player.ChangeMood(moodValue);
    ++player.entertainCount;
    SetActive(false);
}

void MoodPastime::ShowTip(const char* resultKey) {
    // Tells the draw scaled by the player's factor and rounded: 20 at a factor of 1.2 reads as 24.
    m_tip.Init(RoundToInt(moodValue * Player::Instance().AdjMoodChange()), Util::ToLanguageText(resultKey));
}

void MoodPastime::Report(const char* event) {
    StatsSDKInit::SendEvent(event);
    Track::LifeEvent(event);
}

void DrinksanhuaCtrl::Show() {
    DrawMood(kLeastChange, kGreatestChange);
    Offer(EntertainBase::Get().CalcuteDrinkCost(count), "drink_1001");
}

void DrinksanhuaCtrl::OnClickCost() {
    if (!Pay(SoundType::ClickFail)) return;
    Enjoy();
    SoundCtrl::Play(SoundType::DrinkSanhua);
    if (const auto& company = DateCtrl::instance->ferePs_2001) company->CheckAppearCondition();
    ShowTip("tx_code_drink_rs");
    Report("user_drink");
}

void TalkWillCtrl::Show() {
    // Negating the bounds also swaps them, so that the lower one, -30, still comes first.
    DrawMood(-kGreatestChange, -kLeastChange);
    Offer(EntertainBase::Get().CalcuteTalkCost(count), "talkwill_1001");
}

// Unlike a drink, the talk tells its result before the spouse who may have heard it, and then burns its incense.
void TalkWillCtrl::OnClickCost() {
    // On a refusal the panel stays open, with mood and count untouched.
    if (!Pay(SoundType::ClickFail)) return;
    Enjoy();
    ShowTip("tx_code_talk_rs");
    if (const auto& company = DateCtrl::instance->ferePs_2003) company->CheckAppearCondition();
    SoundCtrl::Play(SoundType::BurnedIncense);
    Report("user_TalkWill");
}
