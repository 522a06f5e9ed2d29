/*
 * Fills the list of level rewards and lets the player claim from it. ShowInit builds one row for
 * each offered reward, and RefeshItemsHigh sets the state of the rows again on each update, so a
 * level gained while the dialog is open shows at once. A click ends in OnClickGetReward, which
 * records the claim in the profile before it applies the unlock.
 */
#include "port/rewards/HookRewardCtrl.h"

#include "engine/Format.h"
#include "foundation/menu/MainCtrl.h"
#include "foundation/player/Global.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/util/Util.h"
#include "honours/archive/ArchiveCtrl.h"
#include "life/hints/MainHintCtrl.h"
#include "online/analytics/Track.h"
#include "port/rewards/HookReward.h"
#include "port/state/HookCtrl.h"

// The row keeps a reference, so the reward must outlive it; ShowInit passes entries of the reward
// table.
HookRewardItem::HookRewardItem(ui::Node* parent, std::string name, const HookReward& reward)
    : Panel(parent, std::move(name)), m_data(reward) {
    icon.SetSprite(reward.GetIcon());
    txName.SetText(reward.GetName());
    txDesc.SetText(reward.GetText(reward.showDesc));
    txLevel.SetText(ToText(reward.needLevel) + Util::ToLanguageText("tx_ui_hookLvT"));
}

void HookRewardItem::ShowHigh(bool isNext) {
    const bool reached = m_data.IsReached();
    highlight.SetActive(isNext);
    notReach.SetActive(!reached);
    hasGet.SetActive(reached && m_data.IsClaimed());
    getReward_btn.SetActive(m_data.CanClaim());
    txDesc.SetTone(reached || isNext ? ui::Tone::Default : ui::Tone::Muted);
}

void HookRewardItem::OnClickGetReward() {
    // A reward that is claimed already or not yet reached stops here, so its id is not recorded
    // twice.
    if (!m_data.CanClaim()) return;
    PlayerPrfsTools::PlayData.hookReward.rewardRecord.push_back(m_data.ID);
    Track::Event("get_reward", {{"reward_id", m_data.ID}, {"reward_name", Util::ToLanguageText(m_data.desc)}});
    m_data.SetUnlocked(true);
    // A reward just claimed has been reached, so it cannot be the next one to highlight.
    ShowHigh(false);
    SoundCtrl::Play(SoundType::HookGetReward);

    MainCtrl& main = *MainCtrl::instance;
    if (m_data.rewardType == "fere") main.archiveCtrl->archive_FereCtrl.UpdateFereMsg();
    if (m_data.rewardType == "goods") {
        Global::achieve_Masket = true;
        main.CtrlAchieveRed();
    }
    MainHintCtrl::instance->ShowHookReward(m_data.GetText(m_data.getDesc), m_data);
    MainHintCtrl::instance->ShowHintText();
    HookCtrl::Instance().RefeshRedTip();
}

void HookRewardCtrl::ShowInit() {
    const std::vector<const HookReward*> rewards = HookRewardDBModel::Instance().Offered();
    m_rewardList.Clear();
    for (const HookReward* reward : rewards) m_rewardList.Add(*reward);
    RefeshItemsHigh();
    SetActive(true);

    // The rows stand in the order of `rewards`, so the index found fits the list: two claimed
    // rewards before a claimable one give 2. If all are claimed, the list does not scroll.
    const auto target =
        std::find_if(rewards.begin(), rewards.end(), [](auto* it) { return it->CanClaim() || !it->IsReached(); });
    if (target != rewards.end()) m_rewardList.ScrollTo(target - rewards.begin());
}

void HookRewardCtrl::RefeshItemsHigh() {
    txLevel.SetText(Util::ToLanguageText("tx_port_level", PlayerPrfsTools::PlayData.hookSave.hook_Lv));
    bool allReached = true;
    for (HookRewardItem* item : m_rewardList.Rows()) {
        // Highlights the first unreached row alone: of reached, unreached, unreached it is the
        // second, after which allReached stays false.
        item->ShowHigh(allReached && !item->m_data.IsReached());
        allReached = allReached && item->m_data.IsReached();
    }
}
