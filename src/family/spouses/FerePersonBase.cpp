/*
 * Carries a spouse from its table row through meeting, courtship and marriage to divorce, and
 * leaves the particulars to the hooks that each spouse's class overrides. Bind fills a prototype,
 * Clone makes the copies, and the texts and skill numbers are then looked up through oriData and
 * the parsed parameters. Marry subscribes the yearly skill step and the summary line under
 * yearlySteps, and Divorce drops them again. A copy that the imitator borrows runs only the skill
 * part of both.
 */
#include "family/spouses/FerePersonBase.h"

#include <algorithm>
#include <stdexcept>

#include "economy/market/CommonSkill.h"
#include "engine/Random.h"
#include "engine/Utf8.h"
#include "family/children/ChildEntity.h"
#include "family/children/ChildShow.h"
#include "family/dating/DateCtrl.h"
#include "family/home/FamilyCtrl.h"
#include "family/spouses/FamilyRules.h"
#include "family/spouses/FerePs_3007.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Player.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/util/NumConverFunTool.h"
#include "foundation/util/Util.h"
#include "life/game/GameCtrl.h"
#include "life/hints/GameHintCtrl.h"
#include "life/mood/MoodEventCtrl.h"
#include "seasons/scenarios/DramaSeason_S1.h"

namespace {
constexpr double kLongestPlainValue = 100;
constexpr double kTenThousand = 10'000;

// A spouse without a sex, or a key left empty in the table, gives an empty string and is not
// looked up.
std::string TextIn(Sex sex, const std::string& key) {
    return sex == Sex::None || key.empty() ? std::string() : Util::ToLanguageText(key);
}

std::string PictureIn(Sex sex, const std::string& key) {
    return sex == Sex::None || key.empty() ? std::string() : Util::ToLanguageImg(key);
}
}  // namespace

// Stores the address of the row, not a copy, so the row must outlive the prototype and its clones.
// An appearance word other than the two below leaves both tags false, and CanBeRolled then refuses
// the spouse.
void FerePersonBase::Bind(const FerePersonData& row) {
    oriData = &row;
    ID = row.ID;
    rollWeight = row.rollWeight;
    tag_BelongOnHook = row.tag_BelongOnHook;
    const std::string appearance = utf8::Trim(row.appearWords);
    tag_default = appearance == "default";
    tag_roll = appearance == "roll";
    // The full-width semicolon is turned into the plain one first, because the list is split at
    // the plain one only.
    if (ID != FereId::Nobody) SetSkillParamsList(utf8::Replace(row.skillParamsLevel, "；", ";"));
}

// Copy duplicates the whole object, so what belongs to the source alone is cleared afterwards.
// Other state, such as the favour and the skill level, carries over.
std::shared_ptr<FerePersonBase> FerePersonBase::Clone() const {
    const auto copy = Copy();
    copy->dateItem = nullptr;
    copy->children.clear();
    copy->listChild_Borning.clear();
    copy->listChild_Growing.clear();
    return copy;
}

std::string FerePersonBase::GetName(bool tag_target, Sex targetSex) const {
    const Sex named = tag_target ? targetSex : sex;
    return TextIn(named, oriData->As(named).name);
}

std::string FerePersonBase::GetMeetWords() const {
    return TextIn(sex, oriData->As(sex).meetWords);
}

std::string FerePersonBase::GetRejectionWords() const {
    return TextIn(sex, oriData->As(sex).rejectionWords);
}

std::string FerePersonBase::GetAfterMarriageWords() const {
    return TextIn(sex, oriData->As(sex).afterMarriageWords);
}

std::string FerePersonBase::GetIcon() const {
    return PictureIn(sex, oriData->As(sex).strSpritePath);
}

std::string FerePersonBase::GetHalfIcon() const {
    return PictureIn(sex, oriData->As(sex).strHalfSpritePath);
}

std::string FerePersonBase::GetIconHead() const {
    return PictureIn(sex, oriData->As(sex).iconHeadPath);
}

std::string FerePersonBase::GetMarryConditionLogic() const {
    return Util::ToLanguageText(oriData->marryConditionLogic);
}

// Entries are added to those already held. GetParam returns the first match, so of two entries
// with the same skill and level the earlier one counts.
void FerePersonBase::SetSkillParamsList(std::string_view fullSkillParamString) {
    for (const std::string& entry : utf8::Split(fullSkillParamString, ";"))
        listFereStringToStruct.emplace_back().Init(entry);
}

const FereStringToStruct* FerePersonBase::GetParam(int skillID, int levelID) const {
    for (const FereStringToStruct& param : listFereStringToStruct) {
        if (param.skillID == skillID && param.levelID == levelID) return &param;
    }
    return nullptr;
}

const FereStringToStruct& FerePersonBase::CurrentParam(int number) const {
    if (const FereStringToStruct* param = GetParam(number, curSkillLevel)) return *param;
    throw std::out_of_range(Format("spouse {0} has no parameter {1} at level {2}", ID, number, curSkillLevel));
}

std::string FerePersonBase::GetSkillWord() const {
    // What follows a "(" is an annotation.
    std::string word = utf8::Split(Util::ToLanguageText(oriData->desc_2), "(").front();
    // Placeholders count from 0 and parameters from 1: "{0}" takes parameter 1 and "{1}" takes
    // parameter 2.
    for (int i = 0; i < oriData->skillParamsCount; ++i) {
        word = utf8::Replace(word, "{" + ToText(i) + "}", CurrentParam(i + 1).value);
    }
    return word;
}

std::string FerePersonBase::GetShortProperty() const {
    // A negative value brings its own minus, so a plus is added only from 0 up, unless the
    // spouse's class has switched it off.
    const std::string sign = recordSkillValue >= 0 && !tag_ignoreShortSkillPlus ? "+" : "";
    // A value of exactly 100 is still written out plainly; anything above it goes through the unit
    // conversion.
    if (recordSkillValue <= kLongestPlainValue) return FillShortLine(sign + ToText(recordSkillValue));
    return FillShortLine(sign + NumConverFunTool::UnitConverM(recordSkillValue, kTenThousand, kTenThousand));
}

std::string FerePersonBase::FillShortLine(std::string_view value) const {
    return utf8::Replace(TextIn(sex, oriData->sPropertyLogic), "？", value);
}

void FerePersonBase::Pay(double amount) {
    Player::Instance().money += amount;
    summaryHintValue = amount;
}

void FerePersonBase::GiveGoods(int goodID, int units) {
    // The callback can run after this call has returned, so it holds the spouse weakly: it does
    // not keep a departed spouse alive, and does nothing once the object is gone.
    CommonSkill::AddShopItem(goodID, units, false, [self = weak_from_this()] {
        const auto fere = self.lock();
        if (!fere) return;
        fere->giftLost = true;
        GameHintCtrl::instance->ForgetFere(*fere);
    });
}

void FerePersonBase::ShowOnSummary() {
    if (!tag_allowShowSummary || giftLost) return;
    // The test asks whether a payment was ever recorded, not whether it was above zero, so a
    // payment of 0 is still filed as money.
    GameHintCtrl::instance->RecordFere(*this, summaryHintValue ? SummaryHintType::Money : SummaryHintType::None);
}

void FerePersonBase::UpdateSkillForce() {
    // A spouse outside a complete set falls back to level 1. One inside a set keeps the level it
    // was given before this call.
    if (!tag_combine) curSkillLevel = 1;
    ApplySkill();
}

void FerePersonBase::CheckAppearCondition() {
    // The gate is asked only while the spouse is unmet, so a spouse already met neither draws
    // again nor queues a second encounter.
    if (tag_Show || !PassesGate()) return;
    SwitchDateItem(true);
    const std::string words = Util::ToLanguageText("tx_code_MeetPersonTip", GetName(), GetMeetWords());
    GameHintCtrl::instance->ShowFereEncounter(shared_from_this(), words, IsMetInFront());
    DateCtrl::instance->ShowNoneText();
}

void FerePersonBase::SwitchDateItem(bool tag_on) {
    tag_Show = tag_on;
    if (!dateItem) return;
    dateItem->SetActive(tag_on);
    if (tag_on) DateCtrl::instance->listDateItem.MoveTo(*dateItem, 0);
}

// The house modifier is a fraction: 0.1 makes each date a tenth dearer.
double FerePersonBase::AssociateCost() const {
    return oriData->associateCost * (1 + Player::Instance().adjHouse_1002);
}

void FerePersonBase::ChangeGoodFeelingUp() {
    curGoodFeeling += Random::Range(oriData->goodFeeling_Min, oriData->goodFeeling_Max + 1);
    // Courtship stops at 99, which is what IsReadyForProposal waits for: 95 plus 10 gives 99, not
    // 105. A married spouse is set to 100 whatever was drawn.
    curGoodFeeling = tag_Marry ? kMarriedFavour : std::clamp(curGoodFeeling, 0, kProposalFavour);
}

bool FerePersonBase::MarryCondition() const {
    return tag_ignoreMarryCondition || IsWon();
}

// The skill takes effect at once, and its yearly step follows with each turn. A copy borrowed by
// the imitator gets both, but no wedding news, count or summary line.
void FerePersonBase::Marry() {
    ApplySkill();
    GameCtrl::instance->ExtraAppointmentEventForEveryYear.Subscribe(yearlySteps, [this] {
        // Cleared before the skill acts, so that goods lost last year do not silence this year's
        // line.
        giftLost = false;
        ActYearly();
    });
    if (!tag_belongTo3007) Marry_Default();
}

void FerePersonBase::Marry_Default() {
    Player& player = Player::Instance();
    GameCtrl& game = *GameCtrl::instance;
    ++player.marriredTime;

    const std::string news = Util::ToLanguageText("tx_code_marryWith", GetName());
    if (hintIndex == Notice::Front) GameHintCtrl::instance->ShowOtherInformEventHint2(news);
    if (hintIndex == Notice::Ordinary) GameHintCtrl::instance->ShowOtherInformEventHint(news);

    // After the skill's own step, so that the line reports the same year.
    if (!oriData->sPropertyLogic.empty())
        game.ExtraAppointmentEventForEveryYear.Subscribe(yearlySteps, [this] { ShowOnSummary(); });
    // The count already includes this wedding, so the mood changes from the second marriage on.
    if (player.marriredTime > 1) player.ChangeMood(MoodEventCtrl::fereMarryAdd);
    if (!PlayerPrfsTools::PlayData.tag_FirstTimeIn) game.familyCtrl->ShowFereRedPoint();
    // The imitator's own wedding is left out, so that it is not asked to make way for itself.
    if (ID != FereId::Imitator) CheckFere3007Divorce();
    if (dateItem) dateItem->SetActive(false);
    tag_showListItemRedPoint = true;
}

void FerePersonBase::CheckFere3007Divorce() const {
    if (const auto imitator = FerePs_3007::Married()) imitator->MakeWayFor(*this);
}

void FerePersonBase::Divorce() {
    const auto self = shared_from_this();  // the player's list may hold the last reference
    // Both the skill's step and the summary line were subscribed under yearlySteps, so this one
    // call ends them.
    GameCtrl::instance->ExtraAppointmentEventForEveryYear.Unsubscribe(yearlySteps);
    if (!tag_belongTo3007) Divorce_Default();
    // The skill's effects are removed last, when the spouse has already left listFere; the
    // reference held above keeps the object alive until then.
    RemoveSkill();
}

void FerePersonBase::Divorce_Default() {
    if (dateItem) dateItem->SetActive(false);
    tag_Marry = false;
    tag_pregnent = false;
    TakeAwayChildren();
    std::erase(Player::Instance().listFere, shared_from_this());
    std::erase(GameHintCtrl::instance->pregnentFereEventList, shared_from_this());
    DramaSeason_S1::ActSkill(DramaSeason_S1_Task::task1006);
}

void FerePersonBase::TakeAwayChildren() {
    // The list is emptied before the loop starts, so the spouse holds no unnamed children while
    // they are being taken away. Unnamed children are always passed true; for named ones the flag
    // decides, and it is reset below so that it covers one divorce.
    for (const auto& child : std::exchange(listChild_Borning, {})) child->TakenAway(true);
    for (const auto& child : listChild_Growing) child->TakenAway(tag_mustTakeChildrenAway);
    GameCtrl::instance->childShow->UpdateUI();
    tag_mustTakeChildrenAway = false;
}

std::string FerePersonBase::GetChildNames(bool takenAway) const {
    std::string names;
    for (const auto& child : listChild_Growing) {
        if (child->tag_takeAway == takenAway) names += (names.empty() ? "" : ",") + child->GetShownName();
    }
    return names;
}

// The chance grows with the number married and falls with the combined spouses left over from full
// sets. With three married, four combined and no modifier it is 0.15 - 0.13 = 0.02. Each fit
// raises annoyTime, which in turn raises the price in GetAnnoyMoney.
bool FerePersonBase::IfAnnoy() {
    const Player& player = Player::Instance();
    const float chance =
        FamilyRules::AnnoyChance(player.listFere.size(), player.listFereCombine.size(), player.fereIncidentChangeRate);
    if (Random::Range(0.0f, 1.0f) >= chance) return false;
    ++annoyTime;
    return true;
}

double FerePersonBase::GetAnnoyMoney() const {
    const Player& player = Player::Instance();
    // The heirloom's share is divided by 100, while the talent's is added as it stands. With both
    // at 0, the first fit costs 1000, the second 4000 and the third 16000.
    return FamilyRules::PacifyCost(annoyTime,
                                   player.adjFereIncidentCostSub_heirloom / 100 + player.adjFereIncidentCostSub_talent);
}

bool FerePersonBase::IfDivorceWhenAnnoy() {
    // After two slights the chance is 0.2 + 2 * 0.1 = 0.4. A pacified spouse stays whatever the
    // draw says.
    if (Random::Range(0.0f, 1.0f) >= FamilyRules::LeavingChance(notPacifyTime) || tag_pacify) return false;
    Divorce();
    GameCtrl::instance->familyCtrl->ShowFereRedPoint();
    return true;
}
