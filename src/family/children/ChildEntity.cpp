/*
 * Lives one child's life year by year: growing up, drawing a job at adult age, then working or
 * managing a business or the bank. NextYear drives it, and lifeMode decides which steps apply:
 * Grow and its cost for a growing child, and in PayBack reputation, money or a fresh host
 * coefficient. A change of post runs through BackToOriState, which frees the old post, and then
 * Become, which sets the mode and signals the change. Posts hold the child by shared pointer, so
 * it must itself be created as one.
 */
#include "family/children/ChildEntity.h"

#include <algorithm>
#include <cmath>

#include "economy/bank/BankArea_Main.h"
#include "economy/industry/Industry_Type_pf.h"
#include "engine/Random.h"
#include "engine/Utf8.h"
#include "family/children/ChildCtrl.h"
#include "family/dating/DateCtrl.h"
#include "family/spouses/FerePersonBase.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Player.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/text/MultiLanguageCtrl.h"
#include "foundation/util/CommonTools.h"
#include "foundation/util/NumConverFunTool.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"

namespace {

using enum ChildPropertyType;

constexpr double payBackMoneyRate = 0.3;
constexpr int kTutorAge = 3;  // a child of this age lets the player meet the tutor

float Score(double property) {
    // 0 scores 0, 100 scores about 0.26 and 1400 reaches 1, since 1400 / 100 + 1 = 15; anything
    // higher is capped.
    return std::min(1.0f, static_cast<float>(std::log(property / 100 + 1) / std::log(15.0)));
}

}  // namespace

ChildEntity::ChildEntity(const FerePersonBase& parent)
    : sex(Random::Range(0, 100) % 2 == 0 ? Sex::Male : Sex::Female),
      parentName(parent.GetName()),
      parentCharacters(parent.oriData->listCharacterNum) {
    SetName();
    // Draws from a copy, so no entry is drawn twice while parentCharacters stays whole for later
    // redraws. The parent needs at least as many traits as there are slots.
    std::vector<int> left = parentCharacters;
    for (CharacterData& trait : characters) {
        const std::size_t drawn = Random::Index(left.size());
        trait = *GameDataController::dicCharacter_Datas.at(left.at(drawn));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(drawn));
    }
}

void ChildEntity::SetName() {
    const auto givenNames = Util::ToLanguageList(sex == Sex::Female ? "firstName_female" : "firstName_male");
    name = SurnameOf(PlayerPrfsTools::PlayData.name) + Random::Pick(givenNames);
}

// The first two characters are the surname if the list of compound surnames in either script has
// them: WXYZ gives WX if that is listed and W otherwise. A name of one character skips the search.
std::string ChildEntity::SurnameOf(std::string_view fullName) {
    const std::string twoCharacters = utf8::Substring(fullName, 0, 2);
    if (utf8::Length(twoCharacters) == 2) {
        for (const std::string& surnames : MultiLanguageCtrl::Instance().GetTextInBothScripts("compoundSurnames")) {
            if (std::ranges::count(utf8::Split(surnames, "，"), twoCharacters) != 0) return twoCharacters;
        }
    }
    return utf8::Substring(fullName, 0, 1);
}

void ChildEntity::NextYear() {
    ++age;
    if (const auto& tutor = DateCtrl::instance->ferePs_2004; tutor && age == kTutorAge) tutor->CheckAppearCondition();
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // Opened before Grow runs below, so a new trait already shapes this year's gain.
        if (age == openCharacterAge[i]) characters[i].tag_enable = true;
    }
    if (age == adultAge) {
        // Leaves GrowUp before the test below, so the year of coming of age brings neither growth
        // nor upkeep.
        lifeMode = ChildLifeMode::Free;
        GameHintCtrl::instance->ShowChildAskJobHint(shared_from_this());
        DrawJob();
    }

    if (lifeMode == ChildLifeMode::GrowUp) {
        Grow();
        Player::Instance().money -= GrowUpCost();
    }
    // Pays before the raise, so a raise counts from the next year.
    PayBack();
    if (lifeMode == ChildLifeMode::CarveOut_NotScholar) RaiseSalary();
    changed();
}

// The year's gain is the average of what each open trait makes of it.
void ChildEntity::Grow() {
    const GrowUpData& option = GrowUpDataDBModel::Instance().GetList().at(growUpType);
    ChildPropertyData gain = option.gain;
    // Bounds of 2 and 4 draw a number from 2 to 5; a draw of 3.4 with a bonus of 0.5 makes 5.1,
    // rounded to 5 points, each of which falls on a random property. `gain` is a copy, so the
    // table keeps its numbers.
    const float roll = Random::Range(static_cast<float>(option.rollMin), static_cast<float>(option.rollMax + 1));
    for (int points = RoundToInt(roll * (1 + Player::Instance().adjChildGrowUpRateMul)); points > 0; --points)
        ++Random::Pick(gain);

    ChildPropertyData sum{};
    int openTraits = 0;
    for (CharacterData& trait : characters) {
        if (!trait.tag_enable) continue;
        ++openTraits;
        // exchange returns the old flag, so the trait's initial values are added just once, in the
        // first Grow after it opens.
        const bool isNew = !std::exchange(trait.tag_addDefault, true);
        for (std::size_t i = 0; i < sum.size(); ++i) {
            if (isNew) properties[i] += trait.initial[i];
            sum[i] += trait.influence[i].Apply(gain[i]);
        }
    }
    // Two open traits that make 6 and 3 of a gain add 4.5. The division relies on at least one
    // open trait, and no property is stored below 1 here.
    for (std::size_t i = 0; i < sum.size(); ++i) properties[i] = std::max(1.0, properties[i] + sum[i] / openTraits);
}

void ChildEntity::DrawJob() {
    const ChildPropertyType best = GetBestCharator();
    // Set first, because RaiseSalary reads the job's property. The earning fills both reputation
    // and salary; the mode chosen in GoToWork decides which is paid.
    curJobData = &JobDataDBModel::Instance().Draw(best, GetValue(best));
    annualReputation = RoundToInt(curJobData->earning);
    annualSalary = curJobData->earning;
    // A fraction counts as a whole raise: 1.2 gives two.
    for (int raises = CeilToInt(Player::Instance().adjHeirloom_4008_0); raises > 0; --raises) RaiseSalary();
}

double ChildEntity::SalaryRaise(double property, int age) {
    // A property of 700 five years after adultAge gives (700 - 175) / 2200, about 0.24. The 35
    // taken off per year makes raises shrink with age unless the property keeps up, within the
    // limits of 0.02 and 0.3.
    return std::clamp((property - 35 * (age - adultAge)) / 2200, 0.02, 0.3);
}

void ChildEntity::RaiseSalary() {
    annualSalary *= 1 + SalaryRaise(GetValue(curJobData->propertyType), age);
}

void ChildEntity::PayBack() {
    const auto record = [this](const std::string& text, SummaryHintType type, double value) {
        GameHintCtrl::instance->RecordChild(shared_from_this(), text, type, value);
    };
    const auto recordSway = [&](const char* key, double perCent) {
        record(Util::ToLanguageText(key, CommonTools::ValuePlusOrMinus(perCent)), SummaryHintType::None, 0);
    };

    if (lifeMode == ChildLifeMode::CarveOut_Scholar) {
        Player::Instance().ChangeReputation(annualReputation);
        if (annualReputation <= 0) return;
        record("+" + ToText(annualReputation) + Util::ToLanguageText("tx_code_reputarionName"),
               SummaryHintType::Reputation, annualReputation);
    } else if (lifeMode == ChildLifeMode::CarveOut_NotScholar) {
        const double amount = PayBackMoney();
        Player::Instance().money += amount;
        if (amount > 1) record("+" + NumConverFunTool::UnitConverMOB(amount), SummaryHintType::Money, amount);
    } else if (lifeMode == ChildLifeMode::Host_Industry) {
        hostCoefficient_Industry = DrawHostCoefficient(hostData_industry->GetData()->industryType);
        // Floor rounds downwards on both sides of zero: 0.237 shows 23, and -0.237 shows -24.
        recordSway("tx_code_industryChildRate", std::floor(100 * hostCoefficient_Industry));
    } else if (lifeMode == ChildLifeMode::Host_Bank) {
        // Must come before the new draw, which overwrites the coefficient of the past year.
        hostData_bank->RecordFormerRiskRate();
        hostCoefficient_Bank = DrawHostCoefficient(Merchant);
        recordSway("tx_code_ChildDecDangerRate", BankArea_Main::ManagerSway(hostCoefficient_Bank));
    }
}

// A property of 500 breaks even on average.
double ChildEntity::DrawHostCoefficient(ChildPropertyType type) const {
    // The two draws add up to between 300 and 700, with middling sums the likeliest. A property of
    // 800 against 450 gives 0.35.
    float difficulty = Random::Range(150.0f, 350.0f);
    difficulty += Random::Range(150.0f, 350.0f);
    return std::clamp((GetValue(type) - difficulty) / 1000, -1.0, 1.0);
}

double ChildEntity::GetValue(ChildPropertyType type) const {
    const Player& player = Player::Instance();
    // The types count from 1, hence the - 1. Bonuses are added on reading and not stored: a
    // property of 150 with only a banquet bonus of 200 counts as 350.
    return std::max(1.0,
                    properties.at(static_cast<std::size_t>(type) - 1) + player.adjHouse_1012 + player.adjBanquet_3004);
}

// The order of the last call is kept: a property only moves ahead of one that it now exceeds, so a tie goes to the
// property that led before.
ChildPropertyType ChildEntity::GetBestCharator() const {
    // A bubble sort, highest first, on a member that lasts between calls. Even a const getter such
    // as GetMaxPropertyShowValue therefore updates the order that settles the next tie.
    for (std::size_t sorted = 0; sorted + 1 < propertyCompares.size(); ++sorted) {
        for (std::size_t i = 0; i + 1 < propertyCompares.size() - sorted; ++i) {
            if (GetValue(propertyCompares[i]) < GetValue(propertyCompares[i + 1]))
                std::swap(propertyCompares[i], propertyCompares[i + 1]);
        }
    }
    return propertyCompares.front();
}

float ChildEntity::GetMaxPropertyShowValue() const {
    return Score(GetValue(GetBestCharator()));
}

std::vector<double> ChildEntity::GetRadarValues() const {
    return {Score(GetValue(Merchant)), Score(GetValue(Scholar)), Score(GetValue(Farmer)), Score(GetValue(Artisan))};
}

double ChildEntity::GrowUpCost() const {
    return GrowUpDataDBModel::Instance().GetList().at(growUpType).cost;
}
double ChildEntity::AnnualSalary() const {
    return annualSalary * (1 + Player::Instance().adjHouse_1007);
}
double ChildEntity::PayBackMoney() const {
    // A salary of 1000 with adjHouse_1007 at 0.1 and adjFere_2004 at 0.05 pays 1100 * 0.35 = 385.
    // annualSalary itself stays without these bonuses, so raises do not compound them.
    return AnnualSalary() * (payBackMoneyRate + Player::Instance().adjFere_2004);
}

// Needs curJobData, which DrawJob sets at adult age.
void ChildEntity::GoToWork() {
    const auto self = shared_from_this();  // the business that it leaves may be the one who asks
    BackToOriState();
    Become(curJobData->propertyType == Scholar ? ChildLifeMode::CarveOut_Scholar : ChildLifeMode::CarveOut_NotScholar);
}

void ChildEntity::AsHost_Industry(Industry_Type_pf& plot) {
    BackToOriState();
    std::shared_ptr<ChildEntity>& manager = plot.GetData()->childEntity;
    // The old manager clears this slot on the way out, so the newcomer may be entered only
    // afterwards. A child who already managed this plot has left it above and finds the slot
    // empty.
    if (manager) manager->GoToWork();
    manager = shared_from_this();
    hostData_industry = &plot;
    hostCoefficient_Industry = 0;
    plot.UpdateUI_ZhangGui();
    Become(ChildLifeMode::Host_Industry);
}

void ChildEntity::AsHost_Bank(BankArea_Main& bank) {
    BackToOriState();
    if (bank.childEntity) bank.childEntity->GoToWork();
    bank.childEntity = shared_from_this();
    hostData_bank = &bank;
    hostCoefficient_Bank = 0;
    bank.UpdateUI();
    Become(ChildLifeMode::Host_Bank);
}

void ChildEntity::GoBackHome() {
    BackToOriState();
    Become(ChildLifeMode::Free);
}

// Gives up whichever post is held; exchange clears the link, so a second call finds nothing to do.
// lifeMode is left alone, so the caller has to set it or take the child out of the life.
void ChildEntity::BackToOriState() {
    if (Industry_Type_pf* plot = std::exchange(hostData_industry, nullptr)) {
        if (IndustryData* business = plot->GetData()) business->childEntity.reset();
        plot->UpdateUI_ZhangGui();
    }
    if (BankArea_Main* bank = std::exchange(hostData_bank, nullptr)) {
        bank->childEntity.reset();
        bank->UpdateUI();
    }
}

void ChildEntity::Become(ChildLifeMode mode) {
    lifeMode = mode;
    changed();
}

void ChildEntity::TakenAway(bool tag_mustTakeAway) {
    // An unforced try takes the child on 0 to 49 out of 0 to 99, so half of them fail. A forced
    // one skips the draw.
    if (tag_takeAway || (!tag_mustTakeAway && Random::Range(0, 100) >= 50)) return;
    // Keeps the child alive while the post and allChild, possibly its last owners, let go.
    const auto self = shared_from_this();
    tag_takeAway = true;
    BackToOriState();
    std::erase(GameCtrl::instance->childCtrl->allChild, self);
    changed();
}

std::string ChildEntity::GetShownName() const {
    return ui::Literal(name);
}
std::string ChildEntity::GetSexName() const {
    return Util::ToLanguageText(sex == Sex::Female ? "tx_code_childSex_Woman" : "tx_code_childSex_Man");
}
std::string ChildEntity::GetSexIcon() const {
    return Util::ToLanguageImg(sex == Sex::Female ? "child_girl" : "child_boy");
}
std::string ChildEntity::GetJobName() const {
    return Util::ToLanguageText(curJobData->name);
}
