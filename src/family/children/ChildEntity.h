#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "family/children/ChildTables.h"

class BankArea_Main;
class FerePersonBase;
class Industry_Type_pf;

// What a child does this year. "CarveOut" is a job of its own, "Host" the management of a business of the player's.
enum class ChildLifeMode { GrowUp, Free, CarveOut_Scholar, CarveOut_NotScholar, Host_Industry, Host_Bank };

// A child of the current life. It grows for ten years, and then works or manages a business.
class ChildEntity : public std::enable_shared_from_this<ChildEntity> {
public:
    static constexpr std::array<int, 3> openCharacterAge{1, 3, 5};
    static constexpr int adultAge = 10;

    // The birth: draws its sex, its name and its traits.
    explicit ChildEntity(const FerePersonBase& parent);
    // Proposes another name.
    void SetName();
    // What a child takes from that name: its first character, or its first two when they make a surname of two
    // characters, in either script.
    static std::string SurnameOf(std::string_view fullName);
    void NextYear();

    // Properties, with the bonuses of house and banquet. A score is a property brought into 0 to 1.
    double GetValue(ChildPropertyType type) const;
    ChildPropertyType GetBestCharator() const;
    float GetMaxPropertyShowValue() const;
    // The scores of merchant, scholar, farmer and artisan.
    std::vector<double> GetRadarValues() const;

    // Money.
    double GrowUpCost() const;
    double AnnualSalary() const;
    double PayBackMoney() const;
    // The share by which a salary rises in a year.
    static double SalaryRaise(double property, int age);

    // What a grown child does. Each first leaves the post it has.
    void GoToWork();
    void AsHost_Industry(Industry_Type_pf& plot);
    void AsHost_Bank(BankArea_Main& bank);
    void GoBackHome();
    // It leaves with its divorced parent: for certain, or at even odds.
    void TakenAway(bool tag_mustTakeAway);

    // For showing.
    std::string GetShownName() const;
    std::string GetSexName() const;
    std::string GetSexIcon() const;
    std::string GetJobName() const;

    Event<> changed;

    std::string name;  // as typed
    Sex sex = Sex::Male;
    int age = 0;
    ChildLifeMode lifeMode = ChildLifeMode::GrowUp;
    std::size_t growUpType = 0;  // the row of the grow-up table
    ChildPropertyData properties{1, 1, 1, 1};
    std::array<CharacterData, 3> characters;

    // What it keeps of its parent, who may be gone before it.
    std::string parentName;
    std::vector<int> parentCharacters;

    const JobData* curJobData = nullptr;  // from the age of ten on
    double annualSalary = 0;
    int annualReputation = 0;

    Handle<Industry_Type_pf> hostData_industry;
    Handle<BankArea_Main> hostData_bank;
    double hostCoefficient_Industry = 0;  // -1 to 1, drawn each year
    double hostCoefficient_Bank = 0;

    bool tag_takeAway = false;
    bool tag_actHeirloomSkill_3004 = true;  // that heirloom has not yet acted for this child

private:
    void Grow();
    void DrawJob();
    void RaiseSalary();
    void PayBack();
    double DrawHostCoefficient(ChildPropertyType type) const;
    void BackToOriState();
    void Become(ChildLifeMode mode);

    // The properties from the best down, as the last look at them left them.
    mutable std::array<ChildPropertyType, 4> propertyCompares{ChildPropertyType::Scholar, ChildPropertyType::Farmer,
                                                              ChildPropertyType::Artisan, ChildPropertyType::Merchant};
};
