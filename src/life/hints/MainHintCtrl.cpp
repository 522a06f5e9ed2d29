/*
 * Queues the main scene's hints and shows them one at a time. The queueing methods only append;
 * ShowHintText takes one item, plain hints before those with a portrait, and ShuntOtherHintMsg
 * chooses the popup by type. Closing the box leads through OnClickHint back to ShowHintText, so
 * the chain goes on until both lists are empty and RunDeferredSteps takes over.
 */
#include "life/hints/MainHintCtrl.h"

#include "family/home/FereChooseSex.h"
#include "family/home/HintWithFere_Main.h"
#include "foundation/menu/MainCtrl.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/Util.h"
#include "honours/calendar/SignInRewardShow_7.h"
#include "life/guides/MenuGuides.h"
#include "online/announcements/AnnouncementManager.h"
#include "port/offers/IncomePopups.h"
#include "port/rewards/HookGetRewardTip.h"
#include "port/rewards/HookReward.h"
#include "shop/hints/Receipt.h"
#include "shop/hints/ShortageHint.h"
#include "shop/store/StoreCtrl.h"

MainHintCtrl::MainHintCtrl(ui::Node* parent, std::string name) : Panel(parent, std::move(name)) {
    instance = this;
}

// Only appends, so nothing appears until ShowHintText runs, either called directly or by the
// closing of an earlier hint.
void MainHintCtrl::ShowMainOtherHint(const std::string& text, SoundType soundType, bool ifPlaySound,
                                     HintType_MainOther type, std::function<void()> onClosed) {
    listOtherMsg.push_back({.text = CleanHintText(text),
                            .ifPlaySound = ifPlaySound,
                            .type_mainOther = type,
                            .soundType = soundType,
                            .onClosed = std::move(onClosed)});
}

void MainHintCtrl::ShowFereHint(int ID, const std::string& text, SoundType soundType, bool tag_turnOver) {
    listHintWithFere.push_back({CleanHintText(text), ID, tag_turnOver, soundType});
}

void MainHintCtrl::ShowTalentNotEnough() {
    ShowMainOtherHint("", SoundType::None, true, HintType_MainOther::TalentNotEnough);
}
void MainHintCtrl::ShowDiamondNotEnough() {
    ShowMainOtherHint("", SoundType::ClickFail, true, HintType_MainOther::DiamondNotEnough);
}

void MainHintCtrl::ShowHookIncome(double income, int seconds) {
    ShowMainOtherHint(ToText(income), SoundType::PopTab, true, HintType_MainOther::HookOffIncomeTip);
    // back() is the hint queued by the call above, so nothing may be queued between the two lines.
    listOtherMsg.back().param = seconds;
}

void MainHintCtrl::ShowHookIncome_2(double income) {
    ShowMainOtherHint(ToText(income), SoundType::PopTab, true, HintType_MainOther::HookOffIncomeTipAD);
}

void MainHintCtrl::ShowHookReward(const std::string& text, const HookReward& reward) {
    if (reward.iconPath.empty()) return;
    ShowMainOtherHint(text, SoundType::PopTab, true, HintType_MainOther::HookReward);
    listOtherMsg.back().param = reward.ID;
}

// If other hints are already waiting, the oldest of them is shown now and this one follows in its
// turn.
void MainHintCtrl::Tell(const std::string& text, SoundType soundType) {
    ShowMainOtherHint(text, soundType, true, HintType_MainOther::Common);
    ShowHintText();
}

void MainHintCtrl::ShowHintText() {
    duringShow = true;
    // Opening the announcement does not end the pass, so a queued hint can be shown in the same
    // call.
    if (std::exchange(tag_showAnnounce, false)) MainCtrl::instance->announcement->ShowAnnouncement();

    // An item leaves its queue before it is routed, as routing may come back here.
    if (!listOtherMsg.empty()) {
        const HintEvent hint = listOtherMsg.front();
        listOtherMsg.pop_front();
        ShuntOtherHintMsg(hint);
    } else if (!listHintWithFere.empty()) {
        hintWithFere->Init(listHintWithFere.front());
        listHintWithFere.pop_front();
    } else {
        objHint.SetActive(false);
        RunDeferredSteps();
    }
}

void MainHintCtrl::RunDeferredSteps() {
    // The store and the choice below return early, leaving duringShow true and the later flags set
    // for the next ShowHintText. With tag_showStore and tag_showSiginIn both set, the first run
    // opens the store and the second the sign-in reward.
    if (std::exchange(tag_showStore, false)) {
        StoreCtrl::instance->ShowItem(StoreType::Talent);
        return;
    }
    if (std::exchange(tag_showFereSexChange, false)) {
        MainCtrl::instance->fereChooseSex->Init();
        return;
    }
    // Cleared before the last two steps, so that code they run no longer sees a chain in progress.
    // Both steps can run in one call.
    duringShow = false;
    if (std::exchange(tag_showSiginIn, false)) {
        MainCtrl::instance->signInRewardShow_7->AutoShowTab();
    }
    if (std::exchange(tag_showStartGuid, false)) {
        MainCtrl::instance->startGuid->BeginGuid();
    }
}

void MainHintCtrl::ShuntOtherHintMsg(const HintEvent& e) {
    using Kind = HintType_MainOther;
    // Most kinds open a popup of their own; only the last branch brings this box back.
    objHint.SetActive(false);
    switch (e.type_mainOther) {
        case Kind::TalentNotEnough:
            if (e.ifPlaySound) SoundCtrl::Play(e.soundType);
            return ShortageHint::instance->Show(ShortageHint::Kind::TalentPoints);

        case Kind::DiamondNotEnough:
            if (e.ifPlaySound) SoundCtrl::Play(e.soundType);
            return ShortageHint::instance->Show(std::exchange(tag_showWatchADGetDiaTab, false)
                                                    ? ShortageHint::Kind::DiamondsForVideo
                                                    : ShortageHint::Kind::Diamonds);

        case Kind::BuyDiamond:
        case Kind::GetDiamond:
            GetDiamondHint::instance->ShowAmount(e.text, StoreType::Diamond);
            return SoundCtrl::Play(e.soundType);

        case Kind::GetTalentPoint:
            GetDiamondHint::instance->ShowAmount(e.text, StoreType::Talent);
            return SoundCtrl::Play(e.soundType);

        case Kind::HookOffIncomeTip:
            HookOfflineTip::instance->Init(Util::ToDouble(e.text), e.param);
            return SoundCtrl::Play(e.soundType);
        case Kind::HookOffIncomeTipAD:
            HookOfflineForAD::instance->Init(Util::ToDouble(e.text));
            return SoundCtrl::Play(e.soundType);
        case Kind::HookReward:
            HookGetRewardTip::instance->Init(e.text, e.param);
            return SoundCtrl::Play(e.soundType);

        case Kind::Common:
            if (e.ifPlaySound) SoundCtrl::Play(e.soundType);
            [[fallthrough]];
        // Takes each kind without a case of its own, such as Achievement. These are shown without
        // a sound, which only Common plays on its way here.
        default:
            txHint.SetText(e.text);
            closing = e.onClosed;
            objHint.SetActive(true);
    }
}

void MainHintCtrl::OnClickHint() {
    objHint.SetActive(false);
    // The callback is taken out before it runs, so if it shows another hint, the callback stored
    // for that one is not wiped.
    if (const auto closed = std::exchange(closing, {})) closed();
    ShowHintText();
}
