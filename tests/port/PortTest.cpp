#include <gmock/gmock.h>

#include "economy/house/HouseData.h"
#include "economy/industry/IndustryData.h"
#include "economy/market/GoodsData.h"
#include "engine/Random.h"
#include "family/spouses/FerePersonBase.h"
#include "foundation/player/GameDataController.h"
#include "foundation/player/Global.h"
#include "foundation/sound/SoundCtrl.h"
#include "port/offers/PointToPointAniCtrl.h"
#include "port/offers/WheelUses.h"
#include "port/rewards/HookReward.h"
#include "port/state/HookCtrl.h"
#include "support/LifeTest.h"
#include "support/Screen.h"

namespace {

// A port past its guide, with one ship that earns 2 a second.
class Port : public LifeTest {
protected:
    Port() {
        Profile().tag_onHookGuid = true;
        Profile().talent_level = 5;
        Profile().allRound = 2;
        ctrl.Init();
    }

    HookCtrl& ctrl = HookCtrl::Instance();
    HookSaveData& save = Profile().hookSave;
};

TEST_F(Port, ALevelNeedsMoreThanItsThresholdAndUpgradesEndWithTheirTable) {
    ctrl.AddIncome(ctrl.m_data.GetUpLvCost());
    EXPECT_EQ(save.hook_Lv, 1);
    ctrl.AddIncome(1);
    EXPECT_EQ(save.hook_Lv, 2);
    ctrl.AddIncome(1e30);
    EXPECT_EQ(save.hook_Lv, 101);
    for (int i = 0; i < 120; ++i) ctrl.UpShip(ShipUpgrade::Load);
    EXPECT_EQ(save.ship_loadLv, 100);
}

TEST_F(Port, AnAbsencePaysWithinItsLimitsAndUsesUpTheBoost) {
    const struct {
        double away;
        float boost;
        double paid;
        float boostLeft;
    } cases[] = {
        {120, -1, 0, 0}, {121, -1, 242, 0}, {36'000, -1, 57'600, 0}, {1000, 600, 3200, 0}, {1000, 3000, 4000, 2000}};
    for (const auto& absence : cases) {
        save = {.hook_money = 0, .adTime_remain = absence.boost};
        ctrl.PayOfflineIncome(absence.away);
        EXPECT_EQ(save.hook_money, absence.paid) << absence.away;
        EXPECT_EQ(ctrl.BoostLeft(), absence.boostLeft) << absence.away;
    }
}

TEST_F(Port, TripsPayForTheirTimeWithoutTouchingAView) {
    ctrl.AddIncome(100);  // lights the red point beforehand
    Wait(1);
    const auto revision = ui::Node::LatestRevision();
    Wait(200);
    EXPECT_NEAR(save.hook_LvMoney, 100 + 400, 40);
    EXPECT_EQ(ui::Node::LatestRevision(), revision);

    save.hook_LvMoney = 0;
    ctrl.AdGetTime(100);
    Wait(200);
    EXPECT_NEAR(save.hook_LvMoney, 400 + 200, 50);
}

TEST_F(Port, TheFleetIsGroupedUnderTenSailsOfTwenty) {
    save.ship_countLv = 201;
    Frames(210);
    EXPECT_THAT(ctrl.m_shipCtrl.Ships(),
                testing::AllOf(testing::SizeIs(10), testing::Each(testing::Field(&HookShip::real_count, 20))));
}

TEST_F(Port, HarboursOpenInAnyOrderWithARoute) {
    for (const char* name : {"Port_01", "Port_02", "Port_05", "Port_07", "Port_08"}) {
        std::vector<std::string> saved{"Port_04", name};
        HookPortCtrl ports;
        ports.Init(saved, 1);
        EXPECT_THAT(saved, testing::ElementsAre(name));
        for (const PortName port : ports.OpenPorts()) EXPECT_FALSE(ports.OpenLinesAt(port).empty()) << name;
        ports.AddPort(saved, 9);
        EXPECT_EQ(saved.size(), 5U);
    }
}

TEST_F(Port, RewardsUnlockAllThatIsLockedUntilAnotherProfileIsLoaded) {
    const auto locked = [] {
        using std::ranges::count_if;
        return count_if(GoodsDataDBModel::Instance().GetList(), [](auto& row) { return !row.tag_unlock; }) +
               count_if(IndustryDataDBModel::Instance().GetList(), [](auto& row) { return !row.tag_show; }) +
               count_if(HouseDataDBModel::Instance().GetList(), [](auto& row) { return row.tag_hookLock; }) +
               count_if(GameDataController::Appointment_Persons_Datas,
                        [](auto& entry) { return entry.second->tag_BelongOnHook; });
    };
    const auto atFirst = locked();
    ctrl.Stop();
    for (const auto* reward : HookRewardDBModel::Instance().Offered()) {
        Profile().hookReward.rewardRecord.push_back(reward->ID);
    }
    ctrl.Init();
    EXPECT_EQ(locked(), 0);
    EXPECT_EQ(Global::industryYearUp_ext, 2);
    ctrl.Stop();
    EXPECT_EQ(locked(), atFirst);
    EXPECT_EQ(Global::industryYearUp_ext, 0);
}

TEST_F(Port, AClaimedRewardWithoutAPictureIsKeptButNotShown) {
    std::vector<HookReward>& rewards = HookRewardDBModel::Instance().GetList();
    save.hook_Lv = rewards[1].needLevel;
    rewards[0].iconPath.clear();
    Tap("main/btnHook");
    Tap("btnReward");
    Tap("m_rewardList/0/getReward_btn");
    EXPECT_FALSE(IsVisible("portRewardTip"));
    EXPECT_THAT(Profile().hookReward.rewardRecord, testing::ElementsAre(rewards[0].ID));
    Tap("m_rewardList/1/getReward_btn");
    EXPECT_TRUE(IsVisible("portRewardTip"));
}

// An added hour fills the boost's bar 240 seconds at a time, every 0.02 s, with its handle shown; then the bar follows
// the boost again.
TEST_F(Port, AnAddedHourFillsTheBoostsBarStepByStep) {
    Profile().freeWatchTicket = 2;
    Tap("main/btnHook");
    Tap("adTime_btn");
    const auto bar = [] { return dynamic_cast<ui::Gauge&>(*screen::FindVisible("m_adSpeedCtrl/slider")).GetValue(); };
    Tap("m_adSpeedCtrl/btnTicket");
    Wait(0.1);
    const double shown = bar();
    EXPECT_TRUE(IsVisible("m_adSpeedCtrl/handle"));
    EXPECT_GT(shown, 240);
    EXPECT_LT(shown, 3600);
    EXPECT_EQ(std::fmod(shown, 240), 0);

    // A second hour while the bar fills is added to what it has still to show.
    Tap("m_adSpeedCtrl/btnTicket");
    Wait(0.3);
    EXPECT_TRUE(IsVisible("m_adSpeedCtrl/handle"));
    EXPECT_EQ(std::fmod(bar(), 240), 0);
    EXPECT_LT(bar(), 7200);
    Wait(0.5);
    EXPECT_FALSE(IsVisible("m_adSpeedCtrl/handle"));
    EXPECT_NEAR(bar(), ctrl.BoostLeft(), 1);
    EXPECT_GT(bar(), 7190);
}

// The end of a video brings back the screen's music: the boost's tune while the port is boosted; with effects off,
// which that tune obeys, the menu's music is left as it plays.
TEST_F(Port, AVideoThatEndsDuringTheBoostBringsBackItsTuneUnlessEffectsAreOff) {
    ctrl.AdGetTime(600);
    for (const bool effects : {true, false}) {
        SoundCtrl::OpenOrStopSound(effects);
        Tap("main/btnHook");
        const char* music = effects ? "Sound/HookDuringSpeed" : "Sound/BgmMain";
        ASSERT_THAT(audio.looping, testing::ElementsAre(music)) << effects;
        audio.played.clear();
        SoundCtrl::CtrlBgState(true);
        EXPECT_THAT(audio.played, testing::IsEmpty()) << effects;
        EXPECT_THAT(audio.looping, testing::ElementsAre(music)) << effects;
        Tap("port/btnClose");
    }
}

TEST_F(Port, TheWheelOffersWhatItDrewAndItsUsesComeBack) {
    Profile().hook_Income_ADCount = 1;
    Profile().freeWatchTicket = 1;
    Tap("main/btnHook");
    Tap("m_ad30");
    Random::Force({45});
    Tap("btnRoll");
    EXPECT_FALSE(CanTap("wheel/btnClose"));
    Wait(5);
    const double before = save.hook_money;
    Tap("portWheelIncome/btnTicket");
    EXPECT_EQ(save.hook_money - before, 60 * 60 * 2);

    Profile().hook_adTime_remain = 100;
    WheelUses::Refill(3800);
    EXPECT_EQ(Profile().hook_Income_ADCount, 2);
    EXPECT_EQ(Profile().hook_adTime_remain, 3498);
}

// A new player is led past each upgrade and the boost in turn, and only the last of them lets the guide go for good.
TEST_F(Port, TheGuideLeadsThroughEveryTargetAndEndsForGood) {
    Profile().tag_onHookGuid = false;
    ctrl.Stop();
    Tap("main/btnHook");
    EXPECT_FALSE(CanTap("count/btnUp"));
    Tap("guide/btnNext");
    for (const char* target : {"count/btnUp", "load/btnUp", "speed/btnUp", "adTime_btn"}) {
        EXPECT_FALSE(CanTap("btnReward") || IsVisible("guide/btnNext")) << target;
        Tap(target);
        EXPECT_FALSE(Profile().tag_onHookGuid) << target;
    }
    Tap("btnGuide");
    EXPECT_FALSE(IsVisible("guide"));
    EXPECT_TRUE(Profile().tag_onHookGuid);
    Tap("m_adSpeedCtrl/btnClose");
    EXPECT_TRUE(CanTap("btnReward"));
}

// Each throw has coins of its own: a second one joins the first, which fly on from where they are.
TEST_F(Port, ASecondThrowOfCoinsJoinsTheFirst) {
    PointToPointAniCtrl& throws = *PointToPointAniCtrl::instance;
    throws.Move(100);
    Wait(1);
    const std::vector<PointToPointAni> first = throws.Coins();
    ASSERT_EQ(first.size(), 10u);
    for (const PointToPointAni& coin : first) {
        EXPECT_EQ(coin.phase, PointToPointAni::Phase::Shake);
        EXPECT_LE(std::abs(coin.randomX), 150);
        EXPECT_NEAR(coin.x, coin.randomX, 20 * 0.9);
    }

    throws.Move(1e13);
    ASSERT_EQ(throws.Coins().size(), 32u);
    for (std::size_t index = 0; index < first.size(); ++index) {
        EXPECT_EQ(throws.Coins()[index].lifetimer2, first[index].lifetimer2) << index;
        EXPECT_EQ(throws.Coins()[index].randomY, first[index].randomY) << index;
    }
    EXPECT_EQ(throws.Coins().back().x, 0);

    // The last of the second throw lands within its slowest flight.
    Wait(0.64 + 0.9 + 2);
    EXPECT_TRUE(throws.Coins().empty());
    EXPECT_FALSE(throws.IsActive());
}

// Leaving the guide frees the port for now. Coming back to the screen does not lead the player again to upgrades that
// he has bought; only the port's next start, which sets them back, begins the guide anew.
TEST_F(Port, TheGuideCanBeLeftAndBeginsAgainOnlyWhenThePortStartsAgain) {
    Profile().tag_onHookGuid = false;
    ctrl.Stop();
    Tap("main/btnHook");
    Tap("guide/btnNext");
    Tap("count/btnUp");
    const std::string loadStep = TextOf("guide/txWord");
    audio.played.clear();
    Tap("guide/btnClose");
    EXPECT_THAT(audio.played, testing::ElementsAre("Sound/Close"));
    EXPECT_FALSE(IsVisible("guide"));
    EXPECT_TRUE(CanTap("btnReward"));
    Tap("load/btnUp");
    EXPECT_FALSE(IsVisible("guide"));

    Tap("port/btnClose");
    Tap("main/btnHook");
    EXPECT_FALSE(IsVisible("guide"));
    EXPECT_EQ(save.ship_countLv, 2);

    Tap("port/btnClose");
    ctrl.Stop();
    Tap("main/btnHook");
    EXPECT_TRUE(CanTap("guide/btnNext"));
    EXPECT_EQ(save.ship_countLv, 1);
    EXPECT_FALSE(Profile().tag_onHookGuid);
    Tap("guide/btnNext");
    Tap("count/btnUp");
    EXPECT_EQ(TextOf("guide/txWord"), loadStep);
}

}  // namespace
