/*
 * Turns the skills of the active heirlooms into effects on the current life. Lasting skills mostly
 * set modifiers on `Player`, together or, if flagged as independent, one by one on request.
 * Instant skills mostly roll a chance and then act on dating, the warehouse, businesses or events.
 * The functions that act pass `AreHeldBack` and check the row's flags first; the switch on
 * `skillID_self` then picks the effect.
 */
#include "heirlooms/skills/HeirloomSkill.h"

#include "economy/industry/IndustryCtrl.h"
#include "economy/market/CommonSkill.h"
#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Random.h"
#include "family/dating/DateCtrl.h"
#include "family/home/FamilyCtrl.h"
#include "family/spouses/FerePersonBase.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Player.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "heirlooms/collection/HeirloomCtrl.h"
#include "life/events/DailyEventCtrl.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"

namespace HeirloomSkill {
namespace {

bool AreHeldBack() {
    return PlayerPrfsTools::PlayData.tag_FirstTimeIn || GameHintCtrl::instance->tag_heirloomTaste;
}

bool Roll(const HeirloomEntity& heirloom) {
    // Parameter 0 is a chance in percent: at 30, a draw of 29 succeeds and a draw of 30 fails.
    return static_cast<float>(Random::Range(0, 100)) < static_cast<float>(heirloom.GetParam(0));
}

void WidenHouse(int children, int spouses) {
    Player::Instance().adjChildLimit = children;
    Player::Instance().adjFereLimit = spouses;
    FamilyCtrl& family = *GameCtrl::instance->familyCtrl;
    family.houseCtrl.ShowCurHouse();
    family.fereCtrl.CreateFereItem();
    family.childShow.UpdateUI();
}

void StartHarmony(int step) {
    DateCtrl::instance->tag_harmoney = true;
    DateCtrl::instance->heCombineStep = step;
    GameCtrl::instance->fereCtrl->UpdateUI_PropertyIconHide();
}

// The modifiers are assigned, not added up, so applying the same heirloom again does not double
// them. Of two heirlooms with the same skill, the later one would win.
void ActNotImdSkill(const HeirloomEntity& heirloom) {
    Player& player = Player::Instance();
    const double value = heirloom.GetParam(0);
    switch (heirloom.oriData.skillID_self) {
        case 1001:
            // A percentage kept as a fraction: 25 becomes 0.25.
            player.adjHeirloom_1001 = value / 100;
            break;
        case 1002:
            player.adjHeirloom_1002 = value / 100;
            break;
        case 2001:
            // Stored with its sign turned, so a table value of 10 lowers the rate by way of -10.
            player.adjMoodEventRate = static_cast<float>(-value);
            break;
        case 2002:
            player.adjDailyEventReputationUp = static_cast<float>(value);
            break;
        case 3001:
            player.adjHouseReputationUp = static_cast<float>(value);
            break;
        case 3002:
            player.adjFereIncidentCostSub_heirloom = -value;
            break;
        case 4001:
            player.adjGetTalentPointUp = value;
            break;
        case 4005:
            // Parameter 0 is the limit for children, parameter 1 the one for spouses.
            WidenHouse(RoundToInt(value), RoundToInt(heirloom.GetParam(1)));
            break;
        case kHarmony:
            StartHarmony(RoundToInt(value));
            break;
        case 4008:
            player.adjHeirloom_4008_0 = value;
            player.adjHeirloom_4008_1 = RoundToInt(heirloom.GetParam(1));
            break;
        default:
            Log::Debug(Format("没有技能id为{0}的 持续性 技能", heirloom.oriData.skillID_self));
    }
}

bool DrawAcquaintance(const HeirloomEntity& heirloom) {
    DateCtrl& dating = *DateCtrl::instance;
    if (dating.listFactRollFere.empty()) return false;
    dating.RollFere(false);
    // A missing person and one with ID 0 both count as no draw. A real one stays in
    // `rollFereTemp`, where `HeirloomHint_Game::Close` picks it up.
    if (!dating.rollFereTemp || dating.rollFereTemp->ID == 0) return false;
    dating.rollFereTemp->curGoodFeeling = RoundToInt(heirloom.GetParam(0));
    return true;
}

bool GrowWarehouse(const HeirloomEntity& heirloom) {
    Player& player = Player::Instance();
    bool& allowed = GameDataController::Instance().tag_heirloomSkillEnable3003;
    const std::int64_t roomToGrow = GameDataController::roomLimit - player.item_MaxCount;
    // The roll comes after the tests of the pack and the permission, and a failed roll leaves the
    // permission in place for another try.
    if (!player.GetPackItems().empty() || !allowed || !Roll(heirloom) || roomToGrow <= 0) return false;
    // Growth stops at the limit: with 5 places left and a parameter of 20, 5 are added.
    CommonSkill::AddRoom(std::min(RoundToLong(heirloom.GetParam(1)), roomToGrow));
    allowed = false;
    return true;
}

bool UpgradeABusiness() {
    auto plots = IndustryCtrl::GetIndustryList();
    // `plots` is a local copy of the list, so dropping closed and fully raised businesses from it
    // only narrows the draw.
    std::erase_if(plots, [](const auto& plot) {
        return plot->state != IndustryState::Open || plot->GetData()->cur_level >= plot->GetData()->level_Max;
    });
    if (plots.empty()) return false;
    Random::Pick(plots)->UpLevel(false);
    return true;
}

bool ActImdSkill(const HeirloomEntity& heirloom) {
    switch (heirloom.oriData.skillID_self) {
        case kEarlyAcquaintance:
            return DrawAcquaintance(heirloom);
        case kGrowingWarehouse:
            return GrowWarehouse(heirloom);
        case kFreeUpgrade:
            // A lucky roll still returns false when no open business can rise, and then no popup
            // is queued.
            return Roll(heirloom) && UpgradeABusiness();
        case kFreeLand:
        case kDoublePrice:
            return Roll(heirloom);  // the caller does the rest
        case kChildsEncounter:
            if (!Roll(heirloom)) return false;
            GameCtrl::instance->dailyEventCtrl->ActDailyEvent(true);
            return true;
        case kKeepAge:
            if (!Roll(heirloom)) return false;
            GameCtrl::instance->SetKeepAge(true);
            return true;
        default:
            Log::Debug(Format("没有技能id为{0}的 即时 技能", heirloom.oriData.skillID_self));
            return false;
    }
}

}  // namespace

void ActEquipNotImdSkill() {
    if (AreHeldBack()) return;
    for (const auto& heirloom : HeirloomCtrl::Instance().dicEquipEntity) {
        // Skills flagged as independent are left to `ActEquipNotImdSkill_independently`, because
        // their feature decides when they start.
        if (!heirloom->oriData.tag_imdSkill && !heirloom->oriData.tag_actIndependently) ActNotImdSkill(*heirloom);
    }
}

void ActEquipNotImdSkill_independently(int ID) {
    const auto heirloom = HeirloomCtrl::Instance().GetActive(ID);
    if (!heirloom || AreHeldBack()) return;
    if (heirloom->oriData.tag_imdSkill || !heirloom->oriData.tag_actIndependently)
        return Log::Debug("非持续性且独立执行的技能");
    ActNotImdSkill(*heirloom);
}

// The constants in the header serve as heirloom IDs here and as skill ids in `ActImdSkill`, so for
// these heirlooms both numbers have to agree in the table. False covers an inactive heirloom, a
// held back one, a wrong kind of skill and a missed roll alike.
bool ActEquipImdSkill(int HeirloomID) {
    const auto heirloom = HeirloomCtrl::Instance().GetActive(HeirloomID);
    if (!heirloom || AreHeldBack()) return false;
    if (!heirloom->oriData.tag_imdSkill || heirloom->oriData.tag_actIndependently) {
        Log::Debug(Format("ID为{0}的传家宝的技能不为即时技能", HeirloomID));
        return false;
    }
    if (!ActImdSkill(*heirloom)) return false;
    if (HeirloomID != kDoublePrice) GameHintCtrl::instance->ShowHeirloomHint(heirloom);  // the market marks that one
    return true;
}

void OnlyShowHint(int ID) {
    const auto heirloom = HeirloomCtrl::Instance().GetActive(ID);
    // `AreHeldBack` is not asked here: an active heirloom is enough for the popup.
    if (!heirloom) return Log::Debug(Format("没有装备ID为{0}的传家宝哦，无法显示这个传家宝的技能触发框", ID));
    GameHintCtrl::instance->ShowHeirloomHint(heirloom);
}

}  // namespace HeirloomSkill
