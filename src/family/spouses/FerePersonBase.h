#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "family/spouses/FerePersonData.h"
#include "family/spouses/PropertyBase.h"
#include "foundation/util/StringToStruct.h"

class ChildEntity;
class DateItem;

// The spouses that rules outside their own class single out.
namespace FereId {
inline constexpr int Nobody = 0;
inline constexpr int Courtesan = 2001;
inline constexpr int FoxSpirit = 2006;
inline constexpr int Imitator = 3007;
}  // namespace FereId

// A spouse's skill parameter. Unlike other skills', a blank entry stands for parameter 1 of level 1.
struct FereStringToStruct : StringToStruct {
    FereStringToStruct() { skillID = levelID = 1; }
};

// One spouse of the current life, whether unmet, courted or married: a copy of a prototype that never changes. Each id
// has a class of its own (FerePs.h) that says how it is met, what it asks for and what its skill does.
class FerePersonBase : public std::enable_shared_from_this<FerePersonBase> {
public:
    using Children = std::vector<std::shared_ptr<ChildEntity>>;

    static constexpr int kProposalFavour = 99;  // courtship goes no higher
    static constexpr int kMarriedFavour = 100;
    static constexpr int kTopSkillLevel = 4;
    static constexpr float kNeverRolled = -1;  // as `rollWeight`

    virtual ~FerePersonBase() = default;

    // Makes a blank object the prototype of that row.
    void Bind(const FerePersonData& row);
    // A copy with no children and no entry in the dating list.
    std::shared_ptr<FerePersonBase> Clone() const;

    // Words, pictures (as resource paths) and voices of the spouse's sex. With `tag_target`, the name in `targetSex`.
    std::string GetName(bool tag_target = false, Sex targetSex = Sex::None) const;
    std::string GetMeetWords() const;
    std::string GetRejectionWords() const;
    std::string GetAfterMarriageWords() const;
    std::string GetMarryConditionLogic() const;
    std::string GetIcon() const;
    std::string GetHalfIcon() const;
    std::string GetIconHead() const;
    SoundType GetBeforeMgSound() const { return oriData->As(sex).st_beforeMg; }
    SoundType GetAfterMgSound() const { return oriData->As(sex).st_afterMg; }
    SoundType GetRejectSound() const { return oriData->As(sex).st_reject; }
    SoundType GetWelcomeSound() const { return oriData->As(sex).st_welcome; }

    // The skill. `GetSkillWord` describes it at the current level; `GetShortProperty` is its line in the summary.
    void SetSkillParamsList(std::string_view fullSkillParamString);
    const FereStringToStruct* GetParam(int skillID, int levelID) const;
    std::string GetSkillWord() const;
    std::string GetShortProperty() const;
    double GetSummaryHintValue() const { return summaryHintValue.value_or(0); }
    // Brings a married spouse's modifiers up to date with its set.
    virtual void UpdateSkillForce();

    // Whether a paid roll can bring the spouse.
    bool CanBeRolled() const { return (tag_default || tag_roll) && rollWeight != kNeverRolled && ID != FereId::Nobody; }
    // Meeting: lists the spouse and queues the encounter, if it is unmet and its own chance allows.
    virtual void CheckAppearCondition();
    // Puts the spouse at the top of the dating list as met, or takes it off as unmet.
    void SwitchDateItem(bool tag_on);

    // Courtship.
    double AssociateCost() const;
    void ChangeGoodFeelingUp();
    bool IsReadyForProposal() const { return curGoodFeeling >= kProposalFavour; }
    virtual bool MarryCondition() const;

    // Each starts or ends the skill. The caller of `Marry` sets `tag_Marry` and adds the spouse to the player's lists;
    // `Divorce` takes it out of `listFere` and leaves the property lists to its caller.
    virtual void Marry();
    virtual void Divorce();

    // Jealousy. `IfAnnoy` and `IfDivorceWhenAnnoy` draw, and act on the result.
    bool IfAnnoy();
    double GetAnnoyMoney() const;
    bool IfDivorceWhenAnnoy();

    // The names of the named children, joined by commas: those that left with the spouse, or those still at home.
    std::string GetChildNames(bool takenAway) const;

    const FerePersonData* oriData = nullptr;
    int ID = FereId::Nobody;
    Sex sex = Sex::Female;
    PropertyBase property;

    // Dating.
    bool tag_default = false;       // offered as a first marriage, and rolled
    bool tag_roll = false;          // rolled only
    bool tag_BelongOnHook = false;  // still locked; the port's reward clears it on the prototype
    float rollWeight = 0;
    float rollRate = 0;     // where its share of the roll begins
    bool tag_Show = false;  // met
    int curGoodFeeling = 0;
    bool tag_unlockMarriageLogic = false;  // the player has paid to learn the condition
    bool tag_ignoreMarryCondition = false;
    Handle<DateItem> dateItem;

    // Marriage.
    enum class Notice { Ordinary, Front, None };
    Notice hintIndex = Notice::Ordinary;  // where the news of the wedding is queued
    bool tag_Marry = false;
    bool tag_combine = false;  // belongs to a complete set
    int curSkillLevel = 1;
    bool tag_showListItemRedPoint = false;
    bool tag_belongTo3007 = false;  // no spouse at all: the copy whose skill the imitator borrows

    // Incidents.
    int annoyTime = 0;
    int notPacifyTime = 0;
    bool tag_pacify = true;

    // Children: all ever born, those still unnamed, and those named.
    Children children;
    Children listChild_Borning;
    Children listChild_Growing;
    bool tag_pregnent = false;
    bool tag_mustTakeChildrenAway = false;  // at the next divorce

protected:
    // What a spouse's class supplies.
    virtual bool PassesGate() { return true; }
    virtual bool IsMetInFront() const { return true; }
    virtual bool IsWon() const { return true; }
    virtual void ApplySkill() {}
    virtual void RemoveSkill() {}
    virtual void ActYearly() {}

    // Parameter `number` at the current level; it throws if the table lacks it or declares another type.
    template <class T = double>
    T Param(int number = 1) const {
        return CurrentParam(number).GetValue<T>();
    }
    // Hands the player a year's money, which the summary adds to its total.
    void Pay(double amount);
    // Free goods for the warehouse. When none of them find a place there, the summary line says nothing of them: the
    // goods are stored when the spouses' step is over, after the line may have been filed.
    void GiveGoods(int goodID, int units);
    // The summary line's text with `value` in place of its "？".
    std::string FillShortLine(std::string_view value) const;
    virtual void ShowOnSummary();

    double recordSkillValue = 0;  // shown in the summary line
    bool tag_allowShowSummary = true;
    bool tag_ignoreShortSkillPlus = false;

private:
    virtual std::shared_ptr<FerePersonBase> Copy() const = 0;
    const FereStringToStruct& CurrentParam(int number) const;

    void Marry_Default();
    void Divorce_Default();
    void CheckFere3007Divorce() const;
    void TakeAwayChildren();

    std::vector<FereStringToStruct> listFereStringToStruct;
    std::optional<double> summaryHintValue;  // the latest payment; none for a skill that pays no money
    bool giftLost = false;                   // this year's goods found no place
    Tracked yearlySteps;                     // owns the subscriptions to the turn
};

// The base of the spouse class `Kind`, which lets it be copied.
template <class Kind>
class FerePerson : public FerePersonBase {
    std::shared_ptr<FerePersonBase> Copy() const override {
        return std::make_shared<Kind>(static_cast<const Kind&>(*this));
    }
};
