/*
 * Holds the popups that offer port money. Init stores the sum and opens the dialog, and each way
 * out ends by showing the hint text. Only DoubleOffIncome and GetADIncome credit money; Collect
 * just closes with coins.
 */
#include "port/offers/IncomePopups.h"

#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/MoneyFormat.h"
#include "foundation/util/TimeTool.h"
#include "foundation/util/Util.h"
#include "life/hints/MainHintCtrl.h"
#include "port/offers/PointToPointAniCtrl.h"
#include "port/rewards/HookReward.h"
#include "port/state/HookCtrl.h"
#include "shop/ads/ADManager.h"

// The derived Inits set their own text first and call this last, since it opens the dialog.
void HookIncomePopup::Init(double t_income) {
    income = t_income;
    txIncome.SetText(MoneyFormat::Default(income));
    SetActive(true);
}

void HookIncomePopup::OnClickClose() {
    SoundCtrl::Play(SoundType::Close);
    Collect();
}

void HookIncomePopup::Collect() {
    SetActive(false);
    PointToPointAniCtrl::instance->Move(income);
    MainHintCtrl::instance->ShowHintText();
}

void HookOfflineTip::Init(double t_income, int seconds) {
    txTime.SetText(
        Util::ToLanguageText("tx_code_OnHookOfflineTime", TimeTool::TranslateTimeFormat(static_cast<float>(seconds))));
    HookIncomePopup::Init(t_income);
}

void HookOfflineTip::OnShown() {
    const HookReward* next = HookRewardDBModel::Instance().Next();
    preview.SetActive(next != nullptr);
    // With each reward's level reached there is nothing to preview.
    if (!next) return;
    nextIcon.SetSprite(next->GetIcon());
    nextName.SetText(next->GetName());
}

void HookOfflineTip::OnClickAD() {
    SoundCtrl::Play(SoundType::Click);
    // Kept apart because another Init may replace income before the bonus is paid.
    adIncome = income;
    ADManager::Instance().ShowAdOnHookDoubleIncome();
}

void HookOfflineTip::GetADRewardFreeTicket() {
    adIncome = income;
    m_StoreAndTicket.SpendTicket([this] { DoubleOffIncome(); });
}

void HookOfflineTip::DoubleOffIncome() {
    // For 500 shown, 1000 is credited here and 1500 announced, the first 500 included.
    const double bonus = 2 * adIncome;
    HookCtrl::Instance().AddIncome(bonus);
    SetActive(false);
    MainHintCtrl::instance->ShowHookIncome_2(adIncome + bonus);
    MainHintCtrl::instance->ShowHintText();
}

void HookGetADIncome::Init(double t_income, int mins) {
    txMinutes.SetText(Util::ToLanguageText("tx_code_ADIncomeTip", mins));
    HookIncomePopup::Init(t_income);
}

void HookGetADIncome::OnClickAD() {
    SoundCtrl::Play(SoundType::Click);
    ADManager::Instance().ShowAdOnHook30Income();
}

void HookGetADIncome::GetADIncome() {
    HookCtrl::Instance().AddIncome(income);
    Collect();
}

// Does not go through Collect: no coins fly, and the offered sum is not credited.
void HookGetADIncome::OnClickClose() {
    SoundCtrl::Play(SoundType::Close);
    SetActive(false);
    MainHintCtrl::instance->ShowHintText();
}
