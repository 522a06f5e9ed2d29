/*
 * Plays the first-play guide from a fixed list of steps and a counter. CheckContinue is the way
 * forward: the next button and taps reach it through IncreaseStep, and the game calls it for the
 * steps that it leaves itself. It shows the step at stepNum and raises the counter, or ends first
 * play once the list is used up. The counter is thus one ahead of what is on screen, and 1 means
 * that the introduction is showing.
 */
#include "life/guides/GuidCtrl.h"

#include "economy/industry/IndustryCtrl.h"
#include "economy/industry/Industry_Type_pf.h"
#include "economy/market/GoodsData.h"
#include "economy/market/GoodsShop.h"
#include "family/spouses/FerePersonBase.h"
#include "foundation/player/Player.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "life/summary/MsgSummaryCtrl.h"
#include "online/analytics/AttributionManager.h"
#include "online/analytics/StatsSDKInit.h"
#include "online/analytics/Track.h"

namespace {

constexpr std::size_t kMilestoneStep = 16;  // a new install that gets this far is reported
constexpr int kFinishedStep = 99;           // how the end is reported
constexpr const char* kGreetingKey = "tx_guide_greeting";

GameCtrl& Life() {
    return *GameCtrl::instance;
}

template <typename Row>
Row* FirstRow(const ui::List<Row>& list) {
    // Null while the list is empty; the mask then offers its next button instead of a target.
    return list.Empty() ? nullptr : &list[0];
}

ui::Node* StoredRice() {
    for (GoodsPackItem* row : Life().goodsPack->packItem_list.Rows()) {
        if (row->GetData()->ID == GoodsId::Rice) return row;
    }
    return nullptr;
}

// In order of play; each row gives the text key, how the step is left, its target and whether the
// screen darkens. The targets are functions that look the game up when asked, so building this
// list in the constructor touches no part of the scene.
std::vector<GuideStep> Steps() {
    using enum GuideStep::LeftBy;
    constexpr bool lit = false;  // the player has something to read behind the guide
    const auto tab = [](TabType_Normal type) { return [type] { return &Life().SystemTab(type); }; };
    return {
        {"tx_game_intro"},
        {kGreetingKey},

        {"tx_guide_plot", Game, [] { return FirstRow(Life().industryCtrl->tf_Content); }},
        {"tx_guide_kind", Game, [] { return FirstRow(Life().industryCtrl->m_Choose_ctrl.m_Choose_Item); }},
        {"tx_guide_build", Game, [] { return &Life().industryCtrl->m_Choose_ctrl.btnBuild; }, lit},

        {"tx_guide_market", Tap, tab(TabType_Normal::Martket)},
        {"tx_guide_rice", Game, [] { return FirstRow(Life().goodsShop->m_ShopItems); }},
        {"tx_guide_buy", Game, [] { return &Life().goodsBuy->buy_Btn; }, lit},

        {"tx_guide_nextYear", Game, [] { return &Life().btnNextYear; }},
        {"tx_guide_summary", Game, [] { return &Life().msgSummaryCtrl->btnClose; }, lit},
        {"tx_guide_news", Tap, [] { return &GameHintCtrl::instance->objGoodsMsg.btnClose; }, lit},
        {"tx_guide_stock", Game, StoredRice},
        {"tx_guide_sell", Game, [] { return &Life().goodsSeal->seal_Btn; }, lit},

        {"tx_guide_family", Game, tab(TabType_Normal::Family)},
        {"tx_guide_house", NextButton, {}, lit},
        {"tx_guide_dating", Game, tab(TabType_Normal::Fere)},
        {"tx_guide_courting", NextButton, {}, lit},
        {"tx_guide_farewell"},
    };
}

void ReportMilestone(const char* event) {
    if (!PlayerPrfsTools::isNewUser) return;
    AttributionManager::SendEvent(event);
    StatsSDKInit::SendEvent(event);
}

void ReportStep(int step, const std::string& name) {
    Track::Event("guide_complete", {{"guide_step", step}, {"guide_name", name}});
}

void EndFirstPlay() {
    LocalSelfJsonData& profile = PlayerPrfsTools::PlayData;
    ReportStep(kFinishedStep, "局内引导结束");
    // Cleared before the save, so that the saved profile already knows that first play is over and
    // the guide does not start again.
    profile.tag_FirstTimeIn = false;
    PlayerPrfsTools::SaveUserData();
    // Reports the whole balances that the profile holds now, not a difference.
    Track::Gained(Track::Resource::Point, profile.talentPoint, "创角");
    Track::Gained(Track::Resource::Diamond, profile.diamond, "创角");
}

}  // namespace

GuidCtrl::GuidCtrl(ui::Node* parent, std::string name) : GuideMask(parent, std::move(name)), guid_list(Steps()) {
    instance = this;
}

void GuidCtrl::CheckContinue() {
    if (!PlayerPrfsTools::PlayData.tag_FirstTimeIn) return;
    // True when only the farewell is left: with 18 steps, at stepNum 17. The company page is
    // opened before that step appears.
    if (stepNum + 1 == guid_list.size()) Life().ShowPage(TabType_Normal::Company);
    GuidNextEvent();
    // The counter has already moved on, so 16 means that the step at index 15, tx_guide_dating,
    // has just come up. A step added before it would shift this milestone.
    if (stepNum == kMilestoneStep) ReportMilestone("guide_2");
    ReportStep(static_cast<int>(stepNum), Format("局内新手引导第{0}", stepNum));
}

void GuidCtrl::GuidShowMaskMessage() {
    // Moves from the summary step to the news step before the news is open. That step's target is
    // the close button of the news, which the mask finds on a later frame, as it asks again every
    // frame.
    CheckContinue();
    // Asked again, because the call above may have just ended first play.
    if (!PlayerPrfsTools::PlayData.tag_FirstTimeIn) return;
    ReportMilestone("guide_1");
    GameHintCtrl::instance->ShowMaskMessage();
}

void GuidCtrl::IncreaseStep() {
    stepNum == 1 ? CloseIntrduce() : CheckContinue();
}

// The introduction's button closes it, and sounds so.
void GuidCtrl::OnClickNext() {
    if (stepNum == 1) return CloseIntrduce();
    GuideMask::OnClickNext();
}

// The wedding comes first; the guide goes on when the popup queue has run empty.
void GuidCtrl::CloseIntrduce() {
    // Leaves stepNum at 1, so the next CheckContinue brings up the greeting at index 1.
    closeGuid();
    GameHintCtrl::instance->ShowHintText();
    SoundCtrl::Play(SoundType::Close);
}

void GuidCtrl::GuidNextEvent() {
    closeGuid();
    // Takes the old value as the step to show; one call past the last index ends first play.
    const std::size_t index = stepNum++;
    if (index < guid_list.size()) {
        ShowGuidByID(index);
    } else {
        EndFirstPlay();
    }
}

void GuidCtrl::ShowGuidByID(std::size_t index) {
    const auto& spouses = Player::Instance().listFere;
    const FerePersonBase* const spouse = spouses.empty() ? nullptr : spouses.front().get();
    // A copy, because guid_list is const and the greeting's key may change below.
    GuideStep step = guid_list[index];
    // For a male first spouse the key becomes tx_guide_greeting_male.
    if (step.textKey == kGreetingKey && spouse && spouse->sex == Sex::Male) step.textKey += "_male";
    // Set on each step, so that the introduction's picture does not stay behind the later ones.
    imgScene.SetSprite(index == 0 ? Util::ToLanguageImg("scene_new_life") : "");
    ShowStep(std::move(step), spouse ? spouse->GetHalfIcon() : "");
}
