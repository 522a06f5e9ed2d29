#pragma once

#include <string>

#include "foundation/tables/AbstractDBModel.h"

// The text keys of what is said of one spouse at the end of a life. A text that reads "null" is no remark.
struct FereEvaluate : AbstractEntity {
    std::string fereContent;     // married to the end
    std::string divorceContent;  // parted
    std::string canfereContent;  // courted to the limit, never married
    std::string fereContent_Man;
    std::string divorceContent_Man;
    std::string canfereContent_Man;
};

// Loads the remarks, by spouse id.
class FereEvaluateDBModel : public AbstractDBModel<FereEvaluateDBModel, FereEvaluate> {
public:
    static constexpr auto FileName = "GameOver/FereEvaluate.data";
    static FereEvaluate MakeEntity(const GameDataTableParser& row) {
        FereEvaluate remarks;
        remarks.fereContent = row.Text("fereContent");
        remarks.divorceContent = row.Text("divorceContent");
        remarks.canfereContent = row.Text("canfereContent");
        remarks.fereContent_Man = "man" + remarks.fereContent;
        remarks.divorceContent_Man = "man" + remarks.divorceContent;
        remarks.canfereContent_Man = "man" + remarks.canfereContent;
        return remarks;
    }
};
