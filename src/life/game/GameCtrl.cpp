// The game scene's bars: the figures at the top, the tabs and the investment button at the bottom.
#include "life/game/GameCtrl.h"

#include <stdexcept>

#include "economy/market/GoodsPack.h"
#include "family/poetry/PoetryCtrl.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Global.h"
#include "foundation/player/Player.h"
#include "foundation/profile/PlayerPrfsTools.h"
#include "foundation/sound/SoundCtrl.h"
#include "foundation/util/CommonTools.h"
#include "foundation/util/Util.h"
#include "life/game/AssetLevel.h"
#include "life/hints/GameHintCtrl.h"
#include "life/mood/MoodEventCtrl.h"
#include "online/analytics/Track.h"
#include "seasons/DramaCtrl.h"

namespace {

constexpr int kCalmMood = Player::initMood;
constexpr int kInvestmentTeaserAge = 20;
constexpr int kHighestHintedAssetLv = 3;

}  // namespace

GameCtrl::GameCtrl(ui::Node* parent, std::string name) : Panel(parent, std::move(name)) {
    // The members are already built at this point, so their constructors cannot reach this scene
    // through instance.
    instance = this;
    // Each of these two gauges covers one half of the mood's range, while the marks below span
    // both halves.
    sdMood_red.SetRange(0, kCalmMood);
    sdMood_blue.SetRange(0, kCalmMood);
    moodGloomMark.SetRange(0, 2 * kCalmMood);
    moodElationMark.SetRange(0, 2 * kCalmMood);
}

// Looks in the town's row first, then in the investment row. AddPage relies on the throw: a page
// without a tab could never be opened.
TabBase_Normal& GameCtrl::SystemTab(TabType_Normal type) {
    TabBase_Normal* tab = m_systemController.Find(type);
    if (!tab) tab = m_SysBtnCtrl.tabCtrl_Normal_02.Find(type);
    if (!tab) throw std::invalid_argument("the game scene has no such tab");
    return *tab;
}

void GameCtrl::ShowPage(TabType_Normal type) {
    TabCtrl_Normal& row = m_systemController.Find(type) ? m_systemController : m_SysBtnCtrl.tabCtrl_Normal_02;
    // Only one row is shown at a time, so a hidden row means that the other one is up and a single
    // toggle is enough. It must precede ShowTargetTab, since the switch opens a page of its own
    // choice.
    if (!row.IsActive()) ChangeSysBtnState();
    row.ShowTargetTab(type);
}

void GameCtrl::OnUpdate() {
    // The start routine sets this flag after the player and most areas are set up; until then the
    // figures are not ready to be shown.
    if (!Global::isGameStart) return;
    Player& player = Player::Instance();
    money_UI.SetText(CommonTools::NumToChinese(player.money));
    // The pulse marks a gain only. Spending updates current_Money silently, so the next gain is
    // measured from the lower sum.
    if (player.money > current_Money) m_moneyChangeAni.Play("moneyChange");
    current_Money = player.money;
    totalMoney_UI.SetText(CommonTools::NumToChinese(player.GetTotalMoney()));
    reputation_UI.SetText(ToText(player.GetReputation()));

    // The distance from calm picks the gauge: 10 above fills the red one to 10, 10 below fills the
    // blue one to 10. Exact calm shows the blue one at 0.
    const int elation = player.mood - kCalmMood;
    sdMood_red.SetActive(elation > 0);
    sdMood_blue.SetActive(elation <= 0);
    (elation > 0 ? sdMood_red : sdMood_blue).SetValue(std::abs(elation));
    mood_UI.SetText(ToText(player.mood));
    const MoodEventCtrl::StrikingMoods striking = MoodEventCtrl::Striking();
    moodGloomMark.SetValue(striking.gloom);
    moodElationMark.SetValue(striking.elation);
    objMoodWarn.SetActive(player.mood <= striking.gloom || player.mood >= striking.elation);
}

void GameCtrl::UpdateUI_Age() {
    yera_UI.SetText(ToText(GameDataController::year));
    maxYera_UI.SetText(ToText(Player::Instance().year_Max));
}

void GameCtrl::UpdateUI_AssetLv() {
    const int level = AssetLevelOf(Player::Instance().GetTotalMoney());
    imgAssetLv.SetSprite(AssetLevelPicture(level));
    // Below the first level the poetry badge keeps the last level that it showed.
    if (level > 0) m_PoetryCtrl->SetCanChallenge(level + 1);

    if (level > highestAssetLv) {
        // Raised even when no hint follows. A leap from level 0 to 3 gives the hint for 3 alone,
        // and falling back to 1 later does not bring up the hints for 1 or 2.
        highestAssetLv = level;
        if (level <= kHighestHintedAssetLv) {
            const std::string key = "tx_code_assetLvHint" + std::to_string(level);
            GameHintCtrl::instance->ShowAssetLvHint(Util::ToLanguageText(key, GameDataController::year), level);
        }
    }
    // Unlike the hint, the pulse plays on a fall as well as on a rise.
    if (std::exchange(assetLvFormerIndex, level) != level) amtAssetLv.Play("moneyChange");
}

void GameCtrl::InitQualifyUI() {
    objBtnQualifyPKMsg.SetActive(true);
    objBtnAssetLv.SetActive(false);
}

void GameCtrl::ShowGoodsTip(bool ifShow) {
    // While the pack is in view the mark is hidden, even if the caller asks for it.
    SystemTab(TabType_Normal::Martket).objRedPoint.SetActive(ifShow && !goodsPack->IsVisible());
}

void GameCtrl::CheckBBC() {
    // Either tip enables the button when it is closed.
    if (!openBBC && !canshowBBC && Player::Instance().GetTotalMoney() >= kInvestmentAssets) {
        // Both flags are set, so neither tip can come after this one. The teaser below sets only
        // showBBC, which leaves this tip free to follow once the assets are there.
        showBBC = canshowBBC = true;
        GameHintCtrl::instance->ShowBBCOpenHint(Util::ToLanguageText("tx_code_openBBC"), true, true);
        objBBCRed.SetActive(true);
    } else if (!openBBC && !showBBC && GameDataController::year == kInvestmentTeaserAge) {
        showBBC = true;
        GameHintCtrl::instance->ShowBBCOpenHint(Util::ToLanguageText("tx_code_canShowBBC"), true, true);
    } else {
        // With no new tip to wait for, the button is brought up to date at once.
        DoShowBBC();
    }
}

void GameCtrl::DoShowBBC() {
    const std::string picture = showBBC ? "tab_invest" : "tab_invest_locked";
    objBBCBtn.SetSprite(
        Util::ToLanguageImg(PlayerPrfsTools::PlayData.fereSex == Sex::Male ? picture + "_male" : picture));
    // After the teaser the button can be pressed before the assets suffice; SwitchSysBtn then
    // refuses with a tip.
    objBBCBtn.SetInteractable(showBBC);
}

bool GameCtrl::TryOpenBBC(double requiredAssets) {
    // Once openBBC is set the amount no longer matters, so a later fall in assets does not lock
    // the player out. The tabs of the investment row call this with limits of their own and share
    // the same flag.
    openBBC = openBBC || Player::Instance().GetTotalMoney() >= requiredAssets;
    return openBBC;
}

void GameCtrl::SwitchSysBtn() {
    SoundCtrl::Play(SoundType::Click);
    GameHintCtrl& hints = *GameHintCtrl::instance;
    // The ban is tested first, so that a banned click cannot set openBBC.
    if (dramaCtrl->tag_s4_banBBC) {
        hints.TellBanned();
    } else if (TryOpenBBC(kInvestmentAssets)) {
        objBBCRed.SetActive(false);
        Player::Instance().isFinishedBanquetSkill_4004 = true;
        Track::LifeEvent("billionaire");
        ChangeSysBtnState();
    } else {
        hints.ShowBBCOpenHint(Util::ToLanguageText("tx_code_cantEnterBBCTip"), false, false);
        // The refusal is only queued by the call before; this one brings it up.
        hints.ShowHintText();
    }
}

void GameCtrl::ChangeSysBtnState() {
    // A plain toggle that tests neither assets nor bans. Callers have to know which row is
    // showing.
    const bool toInvestment = sysBtnState == SysBtnState::NormalGame;
    sysBtnState = toInvestment ? SysBtnState::BBCGame : SysBtnState::NormalGame;
    objBBCLeft.SetActive(toInvestment);
    m_SysBtnCtrl.RefeshSysBtn(sysBtnState);
}
