/*
 * Carries out the award of a banquet guest and keeps a short text of what it gave. ActSkill hands
 * the guest's skillID and awardValue to Grant, whose switch changes the player's own fields or
 * calls a helper that looks for something to act on, such as a plot, a salt field or a bank site.
 * The result travels back as a Given: no value means that nothing was found, while an empty string
 * means that the award counts as given but has no name to tell. BanquetSelectTap reads both facts
 * after the call to choose and fill its text.
 */
#include "family/banquet/BanquetSkill.h"

#include <optional>

#include "economy/army/ArmyCtrl.h"
#include "economy/bank/BankCtrl.h"
#include "economy/industry/IndustryCtrl.h"
#include "economy/industry/Industry_Type_pf.h"
#include "economy/market/GoodsPack.h"
#include "economy/salt/BBC_SalinaCtrl.h"
#include "engine/Random.h"
#include "family/banquet/BanquetData.h"
#include "family/children/ChildShow.h"
#include "family/dating/DateCtrl.h"
#include "family/poetry/PoetryCtrl.h"
#include "foundation/player/Player.h"
#include "foundation/util/NumConverFunTool.h"
#include "foundation/util/Util.h"
#include "life/events/DailyEventCtrl.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"

namespace {

// The name of what an award gave; none when it found nothing to act on.
using Given = std::optional<std::string>;
using Fere = DateCtrl::Fere;
using NumConverFunTool::UnitConverMOB;

constexpr int kPraiseReputation = 120;
constexpr int kExtraRooms = 100;
constexpr double kChildBonus = 200;
constexpr int kAcademy = 1003;
constexpr int kPawnshop = 1008;

GameCtrl& Game() {
    return *GameCtrl::instance;
}

// Filters a copy: `list` is taken by value, so the game's own lists stay as they are.
template <class List, class Test>
List Those(List list, Test test) {
    std::erase_if(list, [&](const auto& item) { return !test(item); });
    return list;
}

// Removes the drawn element from the caller's list, so repeated calls do not give the same element
// twice; the list must not be empty.
template <class T>
T TakeAny(std::vector<T>& list) {
    const auto drawn = list.begin() + static_cast<std::ptrdiff_t>(Random::Index(list.size()));
    T taken = *drawn;
    list.erase(drawn);
    return taken;
}

// Dating.

Given IntroduceSpouse() {
    DateCtrl& dating = *Game().dateCtrl;
    const auto candidates = Those(dating.listFactRollFere, [](const Fere& f) { return f->ID != FereId::Imitator; });
    if (candidates.empty()) return {};
    const Fere fere = Random::Pick(candidates);
    fere->tag_ignoreMarryCondition = true;
    fere->CheckAppearCondition();
    if (fere->dateItem) fere->dateItem->UpdateUI_ImgIgnore();
    dating.RemoveTargetFere(fere);
    return fere->GetName();
}

void ExchangeDates() {
    DateCtrl& dating = *Game().dateCtrl;
    const std::vector<DateItem*> shown = dating.GetShowFere();
    if (shown.empty()) {
        return GameHintCtrl::instance->ShowOtherInformEventHint(Util::ToLanguageText("tx_banquet_noFereForChange"),
                                                                SoundType::ClickFail);
    }

    // Those who leave the list go to the back of the pool, unless only a pastime or an event can bring them.
    std::vector<Fere>& pool = dating.listFactRollFere;
    std::erase_if(pool, [](const Fere& fere) { return fere->tag_Marry || fere->tag_Show; });
    // Counted before the shown ones are added below. With five in the pool and three shown, the
    // first three taken are all newcomers; with two in the pool and three shown, someone has to
    // come back to fill the list, so the whole pool is shuffled to leave open who does.
    const bool enoughStrangers = pool.size() >= shown.size();
    for (DateItem* item : shown) {
        item->fereData->property.RollType();
        item->ShowMsg();
        item->fereData->SwitchDateItem(false);
        if (item->fereData->CanBeRolled()) pool.push_back(item->fereData);
    }

    if (!enoughStrangers) Random::Shuffle(pool);
    for (std::size_t listed = 0; listed < shown.size() && !pool.empty(); ++listed) {
        pool.front()->SwitchDateItem(true);
        pool.erase(pool.begin());
    }
    dating.CalAllRollWeight();
    dating.ShowNoneText();
}

// Goods and businesses.

Given SellWarehouse(double multiple) {
    const Player& player = Player::Instance();
    if (player.m_Items.empty()) return {};
    // The proceeds are measured as the change in money, so the text names what the sale paid,
    // whatever rules set the price.
    const double before = player.money;
    GoodsSeal::BanquetSkill_3001(multiple);
    return UnitConverMOB(player.money - before);
}

Given SellPawnshop(double multiple) {
    for (const auto& plot : IndustryCtrl::GetIndustryList()) {
        if (plot->state == IndustryState::None || plot->GetData()->ID != kPawnshop) continue;
        // Read before the sale. With a multiple of 3 and a value of 1000, 2000 is added here, the
        // sale brings 1000 and the text names 3000.
        const double value = plot->GetData()->GetSaleMoney();
        Player::Instance().money += (multiple - 1) * value;  // the sale itself pays the rest
        plot->SaleIndustry();
        return UnitConverMOB(multiple * value);
    }
    return {};
}

Given RaiseAcademy(int level) {
    for (const auto& plot : IndustryCtrl::GetIndustryList()) {
        if (plot->state != IndustryState::Open || plot->GetData()->ID != kAcademy) continue;
        // The count is fixed before the first raise: a target of 5 from level 3 makes two raises.
        // An academy already at the target gets none, yet the award still counts as given.
        for (int steps = level - plot->GetData()->cur_level; steps > 0; --steps) plot->UpLevel(false);
        return "";
    }
    return {};
}

// Raises fewer than `limit` of the open businesses and fewer than all, but at least one.
Given RaiseBusinesses(int limit) {
    auto plots = Those(IndustryCtrl::GetIndustryList(), [](const auto& plot) {
        return plot->state == IndustryState::Open && plot->GetData()->cur_level < plot->GetData()->level_Max;
    });
    if (plots.empty()) return {};
    std::string names;
    // With a limit of 4 and six plots this draws 1 to 3; with two plots or one it is 1.
    for (int left = Random::Range(1, std::min(limit, static_cast<int>(plots.size()))); left > 0; --left) {
        const auto plot = TakeAny(plots);
        plot->UpLevel(false);
        names += (names.empty() ? "" : "，") + Util::ToLanguageText(plot->GetData()->name);
    }
    return names;
}

// Investments.

std::vector<BBC_Salina*> OwnedFields(SalinaStats state) {
    return Those(Game().bbc_salinaCtrl->GetList(), [state](const BBC_Salina* field) {
        return field->GetIfhasBuy() && field->GetData().m_state == state;
    });
}

bool HasEnteredInvestments() {
    // A condition of awards 3003 and 4004, not their outcome: Grant does not set this flag, and
    // while it is false both find nothing.
    return Player::Instance().isFinishedBanquetSkill_4004;
}

Given ReopenSaltField() {
    const auto closed = OwnedFields(SalinaStats::close);
    if (!HasEnteredInvestments() || closed.empty()) return {};
    BBC_Salina& field = *Random::Pick(closed);
    field.BanquetSkill_3003();
    return field.GetData().name;
}

Given GiveSaltField() {
    BBC_SalinaCtrl& market = *Game().bbc_salinaCtrl;
    const auto unowned = Those(market.GetList(), [](const BBC_Salina* field) { return !field->GetIfhasBuy(); });
    if (!HasEnteredInvestments() || unowned.empty()) return {};
    BBC_Salina& field = *Random::Pick(unowned);
    market.BanquetSkill_4004(field);
    return field.GetData().name;
}

Given HurrySaltFields(int productions) {
    const auto working = OwnedFields(SalinaStats::normal);
    if (working.empty()) return {};
    Player& player = Player::Instance();
    double total = 0;
    for (BBC_Salina* field : working) {
        field->BanquetSkill_5004(productions);
        // Income is asked once per production: two fields and three productions add up six
        // incomes. The total goes to salinaSeal, not to money.
        for (int i = 0; i < productions; ++i) total += field->Income(player, Game().bbc_salinaCtrl->GetSalinaPrice());
        field->UpdateUI();
    }
    player.salinaSeal += total;
    return UnitConverMOB(total);
}

Given OpenBranch() {
    const BankArea_Main& bank = Game().bankCtrl->bankArea_Main;
    const auto sites = Those(bank.listArea.Rows(), [](const BankArea* a) { return a->state == BankState::WaitBuild; });
    if (bank.state != BankState::Builded || sites.empty()) return {};
    BankArea& site = *Random::Pick(sites);
    site.Build(false);
    return site.GetName();
}

void EnrichRivals() {
    // Takes the last row of the table, so the row order decides the sum and the table must not be
    // empty. The max below keeps the wealth of a rival who already has more.
    const double richest = EnemyAssetDataDBModel::Instance().GetList().back().GetJudgePoint();
    for (ArmyArea* area : Game().armyCtrl->listAreas.Rows()) {
        area->enemyData.asset = std::max(area->enemyData.asset, richest);
    }
}

// Reputation: `step` for the first grade of poetry won, twice that for the second, and so on.
Given PraisePoems(double step) {
    const int won = Game().m_PoetryCtrl->GetWonCount();
    // Three grades won at a step of 10 give 10 * 3 * 4 / 2 = 60, that is 10 + 20 + 30. won * (won
    // + 1) is even, so the division loses nothing. Without a win the sum is 0 and the award still
    // counts as given.
    const int reputation = RoundToInt(step) * won * (won + 1) / 2;
    Player::Instance().ChangeReputation(reputation);
    return ToText(reputation);
}

Given Grant(int skillID, double value) {
    Player& player = Player::Instance();
    switch (skillID) {
        case 1001:
            player.ChangeReputation(kPraiseReputation);
            break;
        case 1002:
            player.item_MaxCount += kExtraRooms;
            Game().goodsPack->UpdatePackCount();
            break;
        case 1003:
            return IntroduceSpouse();
        case 1004:
            player.isFinishedBanquetSkill_1004 = true;
            break;
        case 2001:
            player.isFinishedBanquetSkill_2001 = true;
            break;
        case 2002:
            player.isFinishedBanquetSkill_2002 = true;
            break;
        case 2003:
            // A value of 3 stores 2, and the number is in place before ActDailyEvent is called.
            player.finishedBanquetSkill_2003 = RoundToInt(value) - 1;
            Game().dailyEventCtrl->ActDailyEvent(true);
            break;
        case 2004:
            // With no one listed, ExchangeDates tells the player itself, so the award does not
            // report that it found nothing.
            ExchangeDates();
            break;
        case 3001:
            return SellWarehouse(value);
        case 3002:
            return SellPawnshop(value);
        case 3003:
            return ReopenSaltField();
        case 3004:
            // Adds up if granted again. ChildEntity::GetValue adds this to every property, so the
            // job draw, the raises and the shown scores all feel it.
            player.adjBanquet_3004 += kChildBonus;
            Game().childShow->UpdateUI();
            break;
        case 3005:
            return RaiseAcademy(RoundToInt(value));
        case 4001:
            return PraisePoems(value);
        case 4002:
            player.isFinishedBanquetSkill_4002 = true;
            break;
        case 4003:
            return RaiseBusinesses(RoundToInt(value));
        case 4004:
            return GiveSaltField();
        case 5001:
            return OpenBranch();
        case 5002:
            EnrichRivals();
            break;
        case 5003:
            player.isFinishedBanquetSkill_5003 = true;
            break;
        case 5004:
            return HurrySaltFields(RoundToInt(value));
        default:
            break;
    }
    return "";
}

// An award that finds nothing names the words that its own row has for that.
std::string FoundNothingName(int skillID) {
    // The row is looked up by skillID, not by the guest's own ID; a missing row or one without
    // such words gives an empty name.
    const BanquetData* const row = BanquetDataDBModel::Instance().Get(skillID);
    return row && !row->skillWithoutItemDes.empty() ? Util::ToLanguageText(row->skillWithoutItemDes) : "";
}

}  // namespace

// `acting` stays true until the name is settled, so code that waits on IsActing does not read half
// a result. The old name is cleared first, as texts built during the grant would otherwise still
// carry the last award's name.
void BanquetSkill::ActSkill(const BanquetData& guest) {
    acting = true;
    awardName.clear();
    const Given given = Grant(guest.skillID, guest.awardValue);
    foundNothing = !given;
    awardName = given ? *given : FoundNothingName(guest.skillID);
    acting = false;
}
