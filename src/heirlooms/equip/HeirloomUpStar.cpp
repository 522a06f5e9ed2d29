/*
 * Raises an heirloom by a star and shows the result. Taps fill and empty the places of `picked`,
 * and `UpdateUI` redraws the grooves, the tip and the collection from it. The button leads through
 * `CheckUpStar`, a question if a material is equipped, and the animation, whose end calls
 * `ActUpStar`.
 */
#include "heirlooms/equip/HeirloomUpStar.h"

#include "foundation/util/Util.h"
#include "honours/HonourIds.h"
#include "honours/missions/DailyMissionState.h"
#include "life/hints/MainHintCtrl.h"
#include "online/analytics/StatsSDKInit.h"

void HeirloomUpStarHint::Init(const HeirloomEntity& raised) {
    HeirloomEntity former = raised;
    // The heirloom arrives already raised, so its former state is a copy one star lower: a star of
    // 3 shows the skill's values as 2→3.
    --former.saveData.star;
    before.Show(&former);
    after.Show(&raised);
    const HeirloomData& kind = raised.oriData;
    after.SetSkillText(kind.GetSkillDescribe([&](int index) {
        return "<color=#B5402FFF>" + kind.GetParam(index, former.saveData.star).value + "→" +
               kind.GetParam(index, raised.saveData.star).value + "</color>";
    }));
    SetActive(true);
}

HeirloomUpStar::HeirloomUpStar(ui::Node* parent, std::string name) : Panel(parent, std::move(name)) {
    for (std::size_t slot = 0; slot < picked.size(); ++slot) {
        grooves.Add().btn.SetHandler([this, slot] {
            SoundCtrl::Play(SoundType::Click);
            picked[slot] = nullptr;
            UpdateUI();
        });
    }
}

void HeirloomUpStar::ClearChoose() {
    std::ranges::fill(picked, nullptr);
    UpdateUI();
}

void HeirloomUpStar::ChooseItem_New(const HeirloomCtrl::Heirloom& heirloom) {
    // The first gap is filled, and the others keep their places. After the first groove is
    // emptied, the next pick therefore becomes the target while the materials stay.
    const auto free = std::find(picked.begin(), picked.end(), nullptr);
    if (free == picked.end() || std::ranges::count(picked, heirloom) > 0) return;
    *free = heirloom;
    UpdateUI();
}

void HeirloomUpStar::UpdateUI() {
    for (std::size_t slot = 0; slot < picked.size(); ++slot) grooves[slot].Show(picked[slot].get());
    const bool allEmpty = std::count(picked.begin(), picked.end(), nullptr) == std::ssize(picked);
    txTip.SetText(Util::ToLanguageText(allEmpty ? "tx_ui_heirloomShengXingTip" : "tx_ui_heirloomShengXingTip2"));
    collection.ShowSameStarItem(picked);
}

const char* HeirloomUpStar::FindObstacle() const {
    const HeirloomCtrl::Heirloom& target = picked.front();
    if (!target) return "tx_code_heirloomPutFirstHeirloom";
    // The target has to be known to exist before its star is read.
    if (target->saveData.star >= target->oriData.starLimit) return "tx_code_heirloomToStarLimit";
    return std::count(picked.begin(), picked.end(), nullptr) > 0 ? "tx_code_heirloomPutFullHeirloom" : nullptr;
}

void HeirloomUpStar::CheckUpStar() {
    if (const char* obstacle = FindObstacle())
        return MainHintCtrl::instance->Tell(Util::ToLanguageText(obstacle), SoundType::ClickFail);
    // `FindObstacle` has ruled out empty places, so each material can be dereferenced. An equipped
    // target raises no question.
    if (std::any_of(picked.begin() + 1, picked.end(),
                    [](const auto& material) { return material->saveData.tag_equip; })) {
        objCostEquipedItemAskTab.SetActive(true);
    } else {
        StartPlayEffectAni();
    }
}

void HeirloomUpStar::StartPlayEffectAni() {
    objCostEquipedItemAskTab.SetActive(false);
    objAniMask.SetActive(true);
    ani_upStar.Play("upStar");
}

void HeirloomUpStar::ActUpStar() {
    objAniMask.SetActive(false);
    if (FindObstacle()) return;
    // Copies of the pointers, because `ClearChoose` empties `picked` while the target and the
    // materials are still needed for the events and the result.
    const HeirloomCtrl::Heirloom target = picked.front();
    const std::vector materials(picked.begin() + 1, picked.end());
    HeirloomCtrl::Instance().UpStar(*target, materials);
    ClearChoose();

    StatsSDKInit::SendEvent("heirloomStar", ToText(target->saveData.star));
    for (const auto& material : materials)
        StatsSDKInit::SendEvent("useheirloomStar", std::string(EnumName(material->oriData.quality)));
    SoundCtrl::Play(SoundType::HeirloomUpSuccess);
    heirloomUpStarHint.Init(*target);
    DailyMissionState::Instance().DailyMissionExecute(HonourId::HeirloomStar);
}
