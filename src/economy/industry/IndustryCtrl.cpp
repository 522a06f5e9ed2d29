/*
 * Runs the industry page: it adds and sells plots, takes them through the year and brings in the
 * button for the extra income. The plots are listed twice, as panels in tf_Content and as handles
 * in Player's list, and AddLand keeps the two in the same order. The counts and levels are worked
 * out from Player's list on each call, so there is no total to keep in step.
 */
#include "economy/industry/IndustryCtrl.h"

#include <algorithm>

#include "economy/industry/IndustryData.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Player.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/util/Util.h"
#include "heirlooms/skills/HeirloomSkill.h"
#include "honours/achievements/AchievementCtrl.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"

namespace {

constexpr int kProtectedYears = 10;
constexpr float kFlyInSeconds = 1.6f;
constexpr float kGlintSeconds = 1.5f;

}  // namespace

IndustryCtrl::IndustryCtrl(ui::Node* parent, std::string name)
    : Panel(parent, std::move(name)),
      ani_AD(this, "ani_AD",
             {{"industryADBtn",
               kFlyInSeconds,
               {{0, [this] { ShowIndustryADBtnBefore(); }}, {kFlyInSeconds, [this] { ShowIndustryADBtnLast(); }}}},
              {"industryADBtn_Biling", kGlintSeconds}}) {}

void IndustryCtrl::Init() {
    ifNeddProtect = PlayerPrfsTools::PlayData.tag_FirstTimeIn;
    tf_Content.Clear();
    // The plot for sale goes in first, and AddLand then puts the free plot in front of it.
    curLand = &tf_Content.Add<Industry_Land_pf>();
    AddLand();
}

void IndustryCtrl::NextYear() {
    // The count is raised before it is compared, so ten turns are protected and the eleventh ends
    // it, before that turn's businesses are rolled.
    if (ifNeddProtect && ++protectYear > kProtectedYears) ifNeddProtect = false;
    yearIncome = 0;
    for (const auto& plot : GetIndustryList()) plot->NextYear();
}

void IndustryCtrl::AddLand() {
    // Counted before the list grows, as it is both the new plot's number and its place. With two
    // plots owned, the new one is added behind the plot for sale and then moved to place 2, which
    // keeps the one for sale last.
    const int number = GetLandCount();
    Industry_Type_pf& plot = tf_Content.Add<Industry_Type_pf>(*this, number);
    tf_Content.MoveTo(plot, static_cast<std::size_t>(number));
    Player::Instance().GetIndustryList().emplace_back(&plot);
    UpdateLandUI();
}

void IndustryCtrl::BuyOneLand(std::int64_t costMoney) {
    Player& player = Player::Instance();
    GameHintCtrl& hints = *GameHintCtrl::instance;
    const auto cost = static_cast<double>(costMoney);
    // A plot that nothing could use is refused whatever the cash, as the dialog refuses it.
    if (curLand && EveryKindHasAPlot()) return hints.ShowError(Util::ToLanguageText("tx_code_noKindForLand"));
    if (player.money < cost) return hints.ShowError(Util::ToLanguageText("tx_code_NotEnoughMoney_tip"));
    if (!curLand) return hints.ShowError(Util::ToLanguageText("tx_code_maxLands"));

    // The heirloom is asked only when nothing can refuse the purchase any more, and it waives the
    // price, not the need to have the money.
    if (!HeirloomSkill::ActEquipImdSkill(HeirloomSkill::kFreeLand)) player.money -= cost;
    AddLand();
    ++GameDataController::Instance().bugLand;
    AchievementCtrl::Achievement1004();
    hints.ShowHintText();
}

void IndustryCtrl::UpdateLandUI() {
    if (curLand) curLand->RefeshUI();
}

int IndustryCtrl::GetLandCount() {
    return Player::Instance().GetIndustryCount();
}

const std::vector<Handle<Industry_Type_pf>>& IndustryCtrl::GetIndustryList() {
    return Player::Instance().GetIndustryList();
}

int IndustryCtrl::GetIndustryLevel(int ID) {
    for (const auto& plot : GetIndustryList()) {
        const IndustryData* business = plot->GetData();
        if (business && business->ID == ID) return business->cur_level;
    }
    return 0;
}

// Three unlocked kinds still unbuilt and two empty plots give false, as one more plot would find a
// use; two and two give true. Locked kinds are left out, and level 0 stands for unbuilt.
bool IndustryCtrl::EveryKindHasAPlot() {
    const auto& plots = GetIndustryList();
    const auto empty = std::ranges::count_if(plots, [](const auto& plot) { return plot->GetData() == nullptr; });
    const auto unbuilt = std::ranges::count_if(IndustryDataDBModel::Instance().GetList(), [](const IndustryData& kind) {
        return kind.tag_show && GetIndustryLevel(kind.ID) == 0;
    });
    return unbuilt <= empty;
}

int IndustryCtrl::GetBuildingCount() {
    return static_cast<int>(
        std::ranges::count_if(GetIndustryList(), [](const auto& plot) { return plot->GetData() != nullptr; }));
}

void IndustryCtrl::PlayAni_AD() {
    // Stays up until the keyframe at the end of the flight calls ShowIndustryADBtnLast, which
    // takes it down.
    whileFlyingIn.SetActive(true);
    ani_AD.Play("industryADBtn");
}

void IndustryCtrl::ShowIndustryADBtnBefore() {
    tag_needToShowADAni = false;
    GameCtrl::instance->ShowPage(TabType_Normal::Company);
}

void IndustryCtrl::ShowIndustryADBtnLast() {
    tag_hasBeenShowADAni = true;
    whileFlyingIn.SetActive(false);
    btnADIndustry.SetActive(true);
    GameHintCtrl::instance->ShowHintText();
    if (IsVisible()) ani_AD.Play("industryADBtn_Biling");
}
