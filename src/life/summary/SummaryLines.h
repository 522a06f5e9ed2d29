#pragma once

#include <memory>
#include <string>

class ChildEntity;
class FerePersonBase;

// The lines that the steps of a turn file for the yearly summary.

// What the value of a spouse's or a child's line is. Only money is added to the year's total.
enum class SummaryHintType { None, Money, Reputation };

// The branches of investment.
enum class BBCState { none, ballTeam, Mine, Bank, Army };

// What a business or an investment brought in.
struct IncomeHintEvent {
    std::string textContent;
    double income = 0;
    std::string income_name;  // a text key
    std::string ImgName;      // a picture key
    int level = 0;            // of a business
    std::string income_type;  // of an investment
};

// What a spouse did.
struct FereHintEvent {
    std::string textContent;
    std::string income_name;  // the spouse's name, ready to show
    std::string icon;         // a resource path
    SummaryHintType hintType = SummaryHintType::None;
    double value = 0;
    const FerePersonBase* fere = nullptr;  // who filed it
};

// What a child did.
struct ChildHintEvent {
    std::shared_ptr<ChildEntity> entity;
    std::string strWords;
    SummaryHintType hintType = SummaryHintType::None;
    double value = 0;
};
