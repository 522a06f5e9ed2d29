/*
 * Describes the rewards of the port's levels and applies them to the rest of the game. Whether one
 * is reached or claimed is read from the profile, while SetUnlocked sets flags in the goods,
 * spouse, industry and house data. Names and pictures come from the spouse where the reward is
 * one, and otherwise from the tables.
 */
#include "port/rewards/HookReward.h"

#include <algorithm>

#include "economy/house/HouseData.h"
#include "economy/industry/IndustryData.h"
#include "economy/market/GoodsData.h"
#include "engine/Utf8.h"
#include "family/spouses/FerePersonBase.h"
#include "family/spouses/FerePersonData.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Global.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/util/Util.h"

namespace {

constexpr int kExtraYearlyUpgrade = 1001;
// Offered leaves these out; Next does not consult the list.
constexpr int kSpousesWonElsewhere[] = {2001, 2007, 3011, 3012};

// Null unless the reward is a spouse who exists.
std::shared_ptr<FerePersonBase> SpouseOf(const HookReward& reward) {
    if (reward.rewardType != "fere" || !GameDataController::Appointment_Persons_Datas.contains(reward.fereId))
        return {};
    // The copy is made for the sex set in the profile, so names and pictures follow that choice.
    return FerePersonDataDBModel::CopyOf(reward.fereId, PlayerPrfsTools::PlayData.fereSex);
}

}  // namespace

bool HookReward::IsReached() const {
    return PlayerPrfsTools::PlayData.hookSave.hook_Lv >= needLevel;
}

bool HookReward::IsClaimed() const {
    const std::vector<int>& claimed = PlayerPrfsTools::PlayData.hookReward.rewardRecord;
    return std::find(claimed.begin(), claimed.end(), ID) != claimed.end();
}

// Works both ways, so false locks the reward again. It leaves the record of claims alone, and an
// id with no entry in its table changes nothing.
void HookReward::SetUnlocked(bool unlocked) const {
    if (rewardType == "goods") {
        if (GoodsData* good = GoodsDataDBModel::Instance().Get(goodId)) good->tag_unlock = unlocked;
    } else if (rewardType == "fere") {
        const auto& spouses = GameDataController::Appointment_Persons_Datas;
        // This flag and the house's tag_hookLock mean locked, so they take the opposite value;
        // those of goods and industries take it as it is.
        if (spouses.contains(fereId)) spouses.at(fereId)->tag_BelongOnHook = !unlocked;
    } else if (rewardType == "industry") {
        if (IndustryData* kind = IndustryDataDBModel::Instance().Get(industryId)) kind->tag_show = unlocked;
    } else if (rewardType == "house") {
        if (HouseData* house = HouseDataDBModel::Instance().Get(houseId)) house->tag_hookLock = !unlocked;
    } else if (rewardType == "func" && funcId == kExtraYearlyUpgrade) {
        // Erased first and then put back, the ID counts once however often this is called. Two
        // different rewards of this kind make the total 2.
        addYearUp_record.erase(ID);
        if (unlocked) addYearUp_record.insert(ID);
        Global::industryYearUp_ext = static_cast<int>(addYearUp_record.size());
    }
}

std::string HookReward::GetName() const {
    const auto spouse = SpouseOf(*this);
    return spouse ? spouse->GetName() : Util::ToLanguageText(desc);
}

std::string HookReward::GetText(const std::string& key) const {
    const std::string text = Util::ToLanguageText(key);
    const auto spouse = SpouseOf(*this);
    // The text is written with the spouse's female name, which gives way to the name of the copy
    // at hand.
    return spouse ? utf8::Replace(text, spouse->GetName(true, Sex::Female), spouse->GetName()) : text;
}

std::string HookReward::GetIcon() const {
    const auto spouse = SpouseOf(*this);
    return spouse ? spouse->GetIconHead() : Util::ToLanguageImg(iconPath);
}

// The first lookup that finds something decides, whatever rewardType says: spouse, industry,
// house, then the reward's own icon. An id in a column that the reward does not use must therefore
// match no entry.
std::string HookReward::GetRewardSprite() const {
    if (const auto spouse = SpouseOf(*this)) return spouse->GetIcon();
    if (const IndustryData* kind = IndustryDataDBModel::Instance().Get(industryId)) {
        return Util::ToLanguageImg(kind->open_iconPath);
    }
    const HouseData* house = HouseDataDBModel::Instance().Get(houseId);
    return Util::ToLanguageImg(house ? house->iconName : iconPath);
}

HookReward HookRewardDBModel::MakeEntity(const GameDataTableParser& row) {
    return {.rewardType = row.Text("rewardType"),
            .desc = row.Text("desc"),
            .needLevel = row.Int("needLevel"),
            .goodId = row.Int("goodId"),
            .fereId = row.Int("fereId"),
            .industryId = row.Int("industryId"),
            .houseId = row.Int("houseId"),
            .funcId = row.Int("funcId"),
            .showDesc = row.Text("showDesc"),
            .getDesc = row.Text("getDesc"),
            .iconPath = row.Text("iconPath")};
}

std::vector<const HookReward*> HookRewardDBModel::Offered() {
    std::vector<const HookReward*> offered;
    for (const HookReward& reward : GetList()) {
        // The pointers lead to the model's own entries, not to copies.
        if (std::ranges::count(kSpousesWonElsewhere, reward.fereId) == 0) offered.push_back(&reward);
    }
    return offered;
}

// Takes the first unreached reward in table order, so it is the nearest one only if the rows rise
// by needLevel. Null means that each level has been reached; claims play no part.
const HookReward* HookRewardDBModel::Next() {
    for (const HookReward& reward : GetList()) {
        if (!reward.IsReached()) return &reward;
    }
    return nullptr;
}
