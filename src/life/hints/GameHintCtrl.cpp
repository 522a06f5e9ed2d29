// Queueing and filing. What is shown when is in GameHintOrder.cpp.
#include "life/hints/GameHintCtrl.h"

#include <algorithm>
#include <utility>

#include "economy/industry/IndustryData.h"
#include "economy/salt/BBCTip.h"
#include "family/children/ChildEntity.h"
#include "family/entertainment/EntertainCtrl.h"
#include "family/spouses/FerePersonBase.h"
#include "foundation/player/Player.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"
#include "life/mood/ModEventTip.h"
#include "ranked/duel/ChallengeHint.h"
#include "seasons/DramaCtrl.h"

namespace {

// Cleans the text, so callers can pass it raw. The meaning of param depends on the type: for
// AssetLvHint it is the level that picks the badge.
HintEvent MakeHint(const std::string& text, SoundType soundType, HintType_GameOther type, int param = 0) {
    return {.text = CleanHintText(text), .type_gameOther = type, .soundType = soundType, .param = param};
}

// Drops an item that is already waiting and keeps its earlier place: adding 3 to a queue of 3, 5
// leaves it as it is. Items that have left the queue are not remembered, so the same one can be
// queued again later.
template <typename Item>
void AppendOnce(std::deque<Item>& queue, const Item& item) {
    if (std::find(queue.begin(), queue.end(), item) == queue.end()) queue.push_back(item);
}

}  // namespace

GameHintCtrl::GameHintCtrl(ui::Node* parent, std::string name) : Node(parent, std::move(name)) {
    instance = this;
}

void GameHintCtrl::Tell(const std::string& text, SoundType soundType) {
    // Goes to the back of the list, so the run below may show something more urgent first, and
    // this text after it.
    ShowOtherInformEventHint(text, soundType);
    ShowHintText();
}

bool GameHintCtrl::RefuseInBreakdown() {
    // Only the Boom state refuses. On true the player has already been told, and the caller should
    // just drop the action.
    if (Player::Instance().moodState != MoodState::Boom) return false;
    ShowMoodBoomTime();
    ShowHintText();
    return true;
}

void GameHintCtrl::TellBanned() {
    Tell(Util::ToLanguageText("tx_ui_drama_funtionBanned"));
}

void GameHintCtrl::ShowOtherInformEventHint(const std::string& text, SoundType soundType, bool ifPlaySound,
                                            HintType_GameOther type) {
    // emplace_back returns the new entry, so the flag is set on the queued hint itself.
    otherInformEventList.emplace_back(MakeHint(text, soundType, type)).ifPlaySound = ifPlaySound;
}

void GameHintCtrl::ShowOtherInformEventHint2(const std::string& text, SoundType soundType, bool ifPlaySound,
                                             HintType_GameOther type) {
    otherInformEventList2.emplace_back(MakeHint(text, soundType, type)).ifPlaySound = ifPlaySound;
}

void GameHintCtrl::TellCashNotEnough() {
    ShowCashNotEnough();
    ShowHintText();
}

void GameHintCtrl::ShowCashNotEnough() {
    ShowOtherInformEventHint(Util::ToLanguageText("tx_code_NotEnoughMoney_tip"), SoundType::ClickFail);
}

void GameHintCtrl::ShowAssetLvHint(const std::string& text, int num) {
    // A scenario can switch these hints off; the level is then not queued for later either.
    if (GameCtrl::instance->dramaCtrl->tag_ignoreAssetLvHint) return;
    otherInformEventList.push_back(MakeHint(text, SoundType::PopTab, HintType_GameOther::AssetLvHint, num));
}

void GameHintCtrl::ShowScienceTreeInformEventHint(const std::string& text) {
    ScienceTreeInformEventList.push_back(CleanHintText(text));
}

void GameHintCtrl::ShowItemEventHint(const std::string& text) {
    itemEventList.push_back(text);
}

void GameHintCtrl::ShowBBCOpenHint(const std::string& text, bool ifwait, bool ifOpen) {
    m_BBCTip->wait = ifwait;
    // The flag sits on the tip, not on the queued entry. Joining it with or keeps an opening that
    // is still to be shown: true followed by false stays true. The wait flag takes the value of
    // the last call.
    m_BBCTip->ifOpen |= ifOpen;
    BBCShowEventList.push_back(MakeHint(text, SoundType::PopTab, HintType_GameOther::BBC));
}

void GameHintCtrl::ShowBankEventHint(const std::string& text, SoundType soundType) {
    bankEventList.push_back(MakeHint(text, soundType, HintType_GameOther::None));
}

void GameHintCtrl::ShowModEventHint(const std::string& text, std::function<void()> doEvent, int param,
                                    SoundType soundType) {
    modEventTip->doEvent = std::move(doEvent);
    modEventList.push_back(MakeHint(text, soundType, HintType_GameOther::None, param));
}

void GameHintCtrl::ShowMoodBoomTime() {
    // Replaces the pending text instead of queueing another, so repeated refusals leave a single
    // message.
    illHintText = Util::ToLanguageText("tx_code_isIllTip", Player::Instance().moodRecoverTime);
}

void GameHintCtrl::ShowMoodBoomTimeEvent() {
    const int yearsLeft = Player::Instance().moodRecoverTime;
    // With no years left, the word of recovery replaces whatever was pending. With 2 left, the
    // state is appended, so a text set just before by ShowMoodBoomTime stays in front of it.
    if (yearsLeft <= 0) {
        illHintText = Util::ToLanguageText("tx_coad_illrecoveryTip");
    } else {
        illHintText += Util::ToLanguageText("tx_code_illStateTip", yearsLeft);
    }
}

void GameHintCtrl::ShowFereEncounter(std::shared_ptr<FerePersonBase> fere, const std::string& text, bool showFrontly) {
    // Reads the flag and sets it again in one go. A caller that has cleared it silences the red
    // point for this one encounter, and the next lights it as usual.
    if (std::exchange(tag_showDateRedPoint, true)) {
        EntertainCtrl::ShowDateRedPoint();
    }
    (showFrontly ? otherInformEventList2 : otherInformEventList)
        .push_back({.text = text,
                    .type_gameOther = HintType_GameOther::FereEncounter,
                    .soundType = SoundType::PopTab,
                    .fere = std::move(fere)});
}

void GameHintCtrl::ShowBanquetUpLevelHint(const std::string& text) {
    // The same text can be reported again before the player sees it; it is shown once.
    AppendOnce(banquetEventList, text);
}

void GameHintCtrl::ShowBanquetAwardHint(const std::string& text) {
    AppendOnce(banquetAwardEventList, text);
}

void GameHintCtrl::ShowChildAskJobHint(std::shared_ptr<ChildEntity> child) {
    childAskSetJobEventList.push_back(std::move(child));
}

void GameHintCtrl::EnsureChildAskJobHint() {
    // A child may be marked tag_takeAway while waiting in the queue and must not ask for a job any
    // more. The others keep their order.
    std::erase_if(childAskSetJobEventList, [](const auto& child) { return child->tag_takeAway; });
}

void GameHintCtrl::GetPregnentFere() {
    for (const auto& fere : Player::Instance().listFere) {
        // The marriage is tested first, so an unmarried partner keeps the pregnancy flag until a
        // later call finds them married. For a spouse the flag is cleared as it is read, which
        // queues each pregnancy once.
        if (fere->tag_Marry && std::exchange(fere->tag_pregnent, false)) pregnentFereEventList.push_back(fere);
    }
}

void GameHintCtrl::ShowHeirloomHint(std::shared_ptr<HeirloomEntity> entity, const std::string& words) {
    heirloomHintList.push_back({std::move(entity), words});
}

void GameHintCtrl::ShowAchievementHint(int ID) {
    AppendOnce(achievementHintList, ID);
}

void GameHintCtrl::ShowGetDiamondHint(double diamondCount) {
    // Added without a check for duplicates: two gifts of 10 diamonds are two hints, and the second
    // must not be swallowed.
    getDiamondHintList.push_back(diamondCount);
}

void GameHintCtrl::RecordIncome(const IndustryData& industry, const std::string& content, double income) {
    IncomeHintList.push_back({.textContent = content,
                              .income = income,
                              .income_name = industry.name,
                              .ImgName = industry.iconPath,
                              .level = industry.cur_level});
}

// Takes the line by value, as the caller fills in the figures and this adds the name and picture
// that go with the type.
void GameHintCtrl::RecordBBC(IncomeHintEvent hint, BBCState bbc_type, const std::string& income_Type) {
    switch (bbc_type) {
        case BBCState::Army:
            hint.income_name = "tx_ui_armyName";
            hint.ImgName = "BBC_icon_army";
            break;
        case BBCState::Bank:
            hint.income_name = "tx_ui_bankTitle";
            hint.ImgName = "BBC_icon_bank";
            break;
        case BBCState::Mine:
            hint.income_name = "tx_code_Salina";
            hint.ImgName = "BBC_icon_salt";
            // More than a line of the summary: the income also goes into the player's running
            // total, so filing the same mine income twice would count it twice.
            Player::Instance().salinaSeal += hint.income;
            break;
        default:
            // Other types leave before the push, and no line is filed for them.
            return;
    }
    hint.income_type = income_Type;
    BBCHintList.push_back(std::move(hint));
}

void GameHintCtrl::RecordFere(FerePersonBase& fere, SummaryHintType hintType) {
    // Takes the texts and the value as they stand at this moment. The address stored last is what
    // ForgetFere goes by, so a line without it cannot be taken back.
    FereHintList.push_back(
        {fere.GetShortProperty(), fere.GetName(), fere.GetIconHead(), hintType, fere.GetSummaryHintValue(), &fere});
}

void GameHintCtrl::ForgetFere(const FerePersonBase& fere) {
    // Compares addresses, not names, and removes all lines that RecordFere filed for this spouse.
    // The lines of other spouses stay.
    std::erase_if(FereHintList, [&](const FereHintEvent& line) { return line.fere == &fere; });
}

void GameHintCtrl::RecordFereForFere3007(FerePersonBase& fere, const std::string& text) {
    // An empty text means that there is nothing to tell, and files no line.
    if (!text.empty()) FereHintList.push_back({text, fere.GetName(), fere.GetIconHead()});
}

void GameHintCtrl::RecordChild(std::shared_ptr<ChildEntity> child, const std::string& text, SummaryHintType hintType,
                               double value) {
    // The child is handed over only when there is a text; otherwise the list stays as it is.
    if (!text.empty()) ChildHintList.push_back({std::move(child), text, hintType, value});
}

void GameHintCtrl::ShowMaskMessage() {
    // Opens the news directly. In first play GuidShowMaskMessage comes here once the guide has
    // moved on to its next step.
    SoundCtrl::Play(SoundType::PopTab);
    objGoodsMsg.SetActive(true);
}

void GameHintCtrl::ShowChallengeHint() {
    m_ChallengeHint->SetActive(true);
}

void GameHintCtrl::ClearHintRecord() {
    // Empties these five lists and no others. Hints in otherInformEventList2, banquet awards,
    // achievements, heirlooms and diamonds stay queued, and so do the summary lines of spouses and
    // children.
    IncomeHintList.clear();
    itemEventList.clear();
    otherInformEventList.clear();
    ScienceTreeInformEventList.clear();
    banquetEventList.clear();
}
