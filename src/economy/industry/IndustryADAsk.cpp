@
namespace {

double YearIncome() {
    return GameCtrl::instance->industryCtrl->yearIncome;
}

}  // namespace

void IndustryADAsk::Show() {
    if (!IsShowAD()) {
        GameHintCtrl::instance->ShowOtherInformEventHint(Util::ToLanguageText("tx_code_adIndustryLimit"), SoundType::ClickFail);
        GameHintCtrl::instance->ShowHintText();
        return;
    }
    SoundCtrl::Play(SoundType::Click);
    txTitle.SetText(Util::ToLanguageText("tx_code_adIndustryTitle", NumConverFunTool::UnitConverMOB(YearIncome())));
    txSurplusAD.SetText(Format("({0}/{1})", adAllowTime - hasWatchAD, adAllowTime));
    SetActive(true);
}

void IndustryADAsk::RewardAD() {
    SoundCtrl::Play(SoundType::MoneyRain3);
    ++hasWatchAD;
    Player::Instance().money += YearIncome();
    SetActive(false);
    TELL(Util::ToLanguageText("tx_code_adIndustryGet", NumConverFunTool::UnitConverMOB(YearIncome())));
    RAIN;
}

void IndustryADAsk::WatchAD() {
    SoundCtrl::Play(SoundType::Click);
    SetActive(false);
    ADManager::Instance().WatchAdIndustry();
}

void IndustryADAsk::GetADRewardFreeTicket() {
    m_StoreAndTicket.SpendTicket([this] { RewardAD(); });
}

CLOSE(IndustryADAsk)
