/*
 * Keeps the finished battles as shared records and shows them as a list of foldable lines. Init
 * lays out blank lines, and CreateItem fills the first blank one, so line i belongs to
 * records_[i]. A click passes the line's index to ShowOnlyOneMsg, which keeps at most one account
 * open.
 */
#include "economy/army/ArmyRecordShow.h"

#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"

namespace {
constexpr std::size_t kBlankLines = 6;
}  // namespace

void ArmyRecordItemContent::Show(const ArmyFightRecordData& record, std::string_view titleKey) {
    txTitle.SetText(record.GetFightTitleWord(titleKey));
    txFightValue.SetText(record.GetFightValueWord());
    for (ui::Text* text : {&txTitle, &txFightValue}) text->SetTone(record.tag_win ? ui::Tone::Good : ui::Tone::Bad);
    txResultOvercomeMul.SetText(
        Util::ToLanguageText("tx_army_overcomeMul", ToText(record.coeficient_overcome, "0.##")));
    txResultAsset.SetText(record.GetFightAssetWord());
    txType.SetText(record.GetTypeWord());
    txGenerals.SetText(record.GetGeneralWord());
}

ArmyRecordItemHead::ArmyRecordItemHead(ui::Node* parent, std::string name, std::function<void()> onClick)
    : Panel(parent, std::move(name)) {
    btn.SetHandler(std::move(onClick));
    SetUnfolded(false);
}

void ArmyRecordItemHead::Fill(const ArmyFightRecordData& record) {
    // The button lies inside objContent, which starts hidden, so a blank line offers nothing to
    // click.
    objContent.SetActive(true);
    txName.SetText(Util::ToLanguageText("tx_code_armyRecordOutline", record.rivalName));
    iconState.SetSprite(Util::ToLanguageImg(record.tag_win ? "army_victory" : "army_defeat"));
    content.Show(record, "tx_code_armyRecordTitle");
}

void ArmyRecordItemHead::SetUnfolded(bool unfolded) {
    btn.SetChecked(unfolded);
    content.SetActive(unfolded);
}

void ArmyRecordShow::Init() {
    records_.clear();
    listAll.Clear();
    while (listAll.Size() < kBlankLines) AddHead();
}

void ArmyRecordShow::CreateItem(Record record) {
    // With six blank lines, the seventh record finds 6 == 6 and adds a line first.
    if (records_.size() == listAll.Size()) AddHead();
    // An open record may have hidden this blank line.
    listAll[records_.size()].SetActive(true);
    listAll[records_.size()].Fill(*record);
    // Pushed last, because until then the size of records_ is the index of the line to fill.
    records_.push_back(std::move(record));
}

void ArmyRecordShow::ShowTab() {
    txNoRecord.SetActive(records_.empty());
    SetActive(true);
}

void ArmyRecordShow::AddHead() {
    // The index is taken before the line is added and so equals its position.
    listAll.Add([this, index = listAll.Size()] { ShowOnlyOneMsg(index); });
}

void ArmyRecordShow::ShowOnlyOneMsg(std::size_t index) {
    SoundCtrl::Play(SoundType::Click);
    // Read before the loop folds all lines, or a second click on an open line would open it again.
    const bool unfold = !listAll[index].IsUnfolded();
    for (ArmyRecordItemHead* head : listAll.Rows()) head->SetUnfolded(false);
    listAll[index].SetUnfolded(unfold);
    // The book's blank lines stand for the pages still to write; under an open record they would be bare ruling.
    for (std::size_t blank = records_.size(); blank < listAll.Size(); ++blank) listAll[blank].SetActive(!unfold);
    listAll.ScrollTo(unfold ? index : 0);
}
