#pragma once

#include <memory>

#include "economy/army/ArmyFightRecordData.h"
#include "engine/Ui.h"
#include "foundation/widgets/CloseButton.h"

// The account of one battle, in the list of records and in the result popup.
class ArmyRecordItemContent : public ui::Panel {
public:
    using Panel::Panel;
    void Show(const ArmyFightRecordData& record, std::string_view titleKey);

private:
    ui::Text txTitle{this, "txTitle"};
    ui::Text txFightValue{this, "txFightValue"};
    ui::Text txResultOvercomeMul{this, "txResultOvercomeMul"};
    ui::Text txResultAsset{this, "txResultAsset"};
    ui::Text txType{this, "txType"};
    ui::Text txGenerals{this, "txGenerals"};
};

// A line of the list of records: blank, or a battle whose account can be unfolded.
class ArmyRecordItemHead : public ui::Panel {
public:
    ArmyRecordItemHead(ui::Node* parent, std::string name, std::function<void()> onClick);

    void Fill(const ArmyFightRecordData& record);
    bool IsUnfolded() const { return btn.IsChecked(); }
    void SetUnfolded(bool unfolded);

private:
    ui::Node objContent{this, "objContent", ui::hidden};
    ui::Text txName{&objContent, "txName"};
    ui::Image iconState{&objContent, "iconState"};
    ui::Button btn{&objContent, "btn"};
    ArmyRecordItemContent content{&objContent, "content"};
};

// The life's finished battles.
class ArmyRecordShow : public ui::Dialog {
public:
    using Dialog::Dialog;
    using Record = std::shared_ptr<const ArmyFightRecordData>;

    void Init();
    void CreateItem(Record record);
    void ShowTab();

    // Oldest first.
    const std::vector<Record>& GetRecords() const { return records_; }

private:
    void AddHead();
    void ShowOnlyOneMsg(std::size_t index);

    std::vector<Record> records_;

    ui::List<ArmyRecordItemHead> listAll{this, "listAll"};
    ui::Node txNoRecord{this, "txNoRecord"};
    CloseButton btnClose{this};
};
