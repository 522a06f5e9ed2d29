/*
 * Checks the banquet, where the player pays to win one of three guests and receives that guest's
 * award. Lobby forces the random draw and pays for the selected guest through the page, while
 * Award runs an award directly by its ID, without seats or payment. Reputation sets the banquet
 * level, and a new level moves the guests one seat down and brings a new one to the top. The later
 * cases follow awards into matchmaking, the market, businesses, salt fields, the bank and the
 * rivals, and check that cash changes by the expected amount or not at all.
 */
#include "economy/army/ArmyCtrl.h"
#include "economy/bank/BankCtrl.h"
#include "economy/industry/IndustryCtrl.h"
#include "economy/industry/Industry_Type_pf.h"
#include "economy/market/GoodsItem_Pack.h"
#include "economy/salt/BBC_SalinaCtrl.h"
#include "engine/Format.h"
#include "engine/Random.h"
#include "family/FamilyTest.h"
#include "family/banquet/BanquetCtrl.h"
#include "family/poetry/PoetryCtrl.h"
#include "foundation/util/Util.h"
#include "seasons/DramaCtrl.h"

namespace {

using enum BanquetType;
using testing::ElementsAre;
using testing::HasSubstr;

// Every case starts on the open banquet page with kCash in hand, so the cash checks can be written
// as kCash plus or minus the expected change.
class BanquetTest : public FamilyTest {
protected:
    static constexpr double kCash = 900'000;

    BanquetTest() {
        StartLife();
        Life().money = kCash;
        Game().ShowPage(TabType_Normal::Entertain);
        Tap("btnBanquet");
    }

    static BanquetCtrl& Banquet() { return *Game().m_BanquetCtrl; }

    // The guests' grades from the lowest seat up; 0 for an empty one.
    static std::vector<int> Grades() {
        std::vector<int> grades;
        for (const BanquetType type : {LowLevel, SameLevel, HighLevel}) {
            const BanquetData* const guest = Banquet().GetSeat(type).GetGuest();
            grades.push_back(guest ? guest->grade : 0);
        }
        return grades;
    }

    void Lobby(double draw) {
        // The draw has to be forced before the tap, because the tap decides the outcome at once. A
        // low draw wins the guest: in the highest seat at the start 0.3 succeeds and 0.31 fails.
        Random::Force({draw});
        Tap("btnNegotiate");
    }

    // Whether the award found something to act on.
    static bool Award(int id) {
        Banquet().m_BanquetSkill.ActSkill(*BanquetDataDBModel::Instance().Get(id));
        return !Banquet().m_BanquetSkill.FoundNothing();
    }

    static Industry_Type_pf& OpenBusiness(int id) {
        Game().industryCtrl->BuyOneLand(0);
        // The plot just bought is the last in the list. Its state is then set to Open by hand, so
        // no building time has to pass.
        Industry_Type_pf& plot = *IndustryCtrl::GetIndustryList().back();
        plot.BuildIndustry(*IndustryDataDBModel::Instance().Get(id));
        plot.state = IndustryState::Open;
        return plot;
    }

    static std::vector<int> Listed() {
        std::vector<int> ids;
        for (const DateItem* item : Dating().GetShowFere()) ids.push_back(item->fereData->ID);
        return ids;
    }
};

TEST_F(BanquetTest, RefusalsRaiseThePriceAndFollowTheGuestDownTheTable) {
    Tap("m_BanquetBtns/2/btn");
    Lobby(0.31);
    Tap("hint_UI/btnClose");
    // A refused attempt still costs its 30,000. It also doubles the next price to 60,000, so
    // 59,999 is one short and the second tap takes nothing.
    EXPECT_EQ(Life().money, kCash - 30'000);

    Life().money = 59'999;
    Tap("btnNegotiate");
    EXPECT_EQ(Life().money, 59'999);

    Life().ChangeReputation(150);
    EXPECT_THAT(Grades(), ElementsAre(2, 3, 4));
    Life().adjFere_2007 = -0.2;
    // The guest refused in the highest seat now sits in the lowest and keeps the doubled price.
    // The seat's factor is 0.5 and the discount leaves 0.8: 2 x 20,000 x 0.5 x 0.8 = 16,000.
    EXPECT_DOUBLE_EQ(Banquet().GetSeat(LowLevel).GetLobbyCost(), 2 * 20'000 * 0.5 * 0.8);
}

TEST_F(BanquetTest, AnAwardThatRaisesTheLevelIsToldFirstAndUnseatsOnlyItsGuest) {
    Tap("m_BanquetBtns/2/btn");
    Lobby(0.3);
    EXPECT_EQ(Life().GetReputation(), 120);
    // The won guest of grade 2 would have moved to the middle seat, which stays empty. The guest
    // of grade 1 moved down as usual, and one of grade 3 took the top.
    EXPECT_THAT(Grades(), ElementsAre(1, 0, 3));
    EXPECT_THAT(TextOf("m_BanquetAwardHint/text"), HasSubstr("+120"));
    Tap("m_BanquetAwardHint/btnClose");
    EXPECT_THAT(TextOf("m_BanquetAwardHint/text"), HasSubstr(Banquet().GetSeat(HighLevel).GetGuest()->fere->GetName()));
}

// The won guest sits through the award, so the news of the level that it brings names whoever left the lowest seat.
TEST_F(BanquetTest, AGuestWonInAnyLowerSeatLeavesItAsTheAwardRaisesTheLevel) {
    const struct {
        BanquetType seat;
        int reputation;  // just short of a level that the award of 120 reaches
        std::vector<int> grades;
    } cases[] = {{LowLevel, 200, {3, 4, 5}}, {SameLevel, 450, {0, 5, 6}}};
    for (const auto& c : cases) {
        // ChangeReputation takes a difference, so this brings the reputation to exactly the case's
        // value, whatever the previous case left.
        Life().ChangeReputation(c.reputation - Life().GetReputation());
        DismissPopups();
        Tap("btnBanquet");
        const int level = Banquet().ReturnLv();
        // The level and the name are read before the lobbying, because the award moves the guests.
        const std::string leaving = Banquet().GetSeat(LowLevel).GetGuest()->fere->GetName();
        BanquetData& guest = *Banquet().GetSeat(c.seat).GetGuest();
        // Gives the guest the award of 120 reputation, which lifts 200 to 320 and 450 to 570, each
        // one level up.
        guest.skillID = 1001;

        Tap(Format("m_BanquetBtns/{0}/btn", static_cast<int>(c.seat)));
        Lobby(0);
        EXPECT_EQ(Banquet().ReturnLv(), level + 1);
        EXPECT_EQ(Grades(), c.grades);
        Tap("m_BanquetAwardHint/btnClose");
        EXPECT_THAT(TextOf("m_BanquetAwardHint/text"),
                    HasSubstr(Util::ToLanguageText("tx_code_Banquet_Text10", leaving)));
        DismissPopups();
    }
}

TEST_F(BanquetTest, ALeapTellsOfEveryLevelAndALossTakesNoneAway) {
    Life().ChangeReputation(2000);
    Life().ChangeReputation(-1900);
    // The loss back to 100 does not lower the level. At level 8 the top seat is empty, and the
    // seven popups stand for levels 2 to 8.
    EXPECT_THAT(Grades(), ElementsAre(7, 8, 0));
    EXPECT_THAT(DismissPopups(), testing::Contains(HasSubstr("m_BanquetAwardHint")).Times(7));
}

TEST_F(BanquetTest, AScenarioWithoutEntertainmentHasNoLevels) {
    Game().dramaCtrl->tag_s3_banEnterment = true;
    Life().ChangeReputation(2000);
    EXPECT_EQ(Banquet().ReturnLv(), 1);
}

TEST_F(BanquetTest, AnAwardWithNothingToActOnSaysSoAndPaysNothing) {
    Dating().listFactRollFere = {Candidate(FereId::Imitator)};
    for (const BanquetData& row : BanquetDataDBModel::Instance().GetList()) {
        // An award must find nothing exactly when its row has words for that case. The rows run
        // one after another on the same life, so none of them may pay anything.
        EXPECT_EQ(Award(row.ID), row.skillWithoutItemDes.empty()) << row.ID;
    }
    EXPECT_EQ(Life().money, kCash);
}

TEST_F(BanquetTest, AnAwardThatFindsNothingNamesItsWordsForThatInItsSuccessText) {
    const struct {
        std::size_t seat;
        int skillID;  // there is no pawnshop, and no academy
        bool named;
    } cases[] = {{2, 3002, true}, {1, 3005, false}};
    for (const auto& c : cases) {
        BanquetData& guest = *Banquet().GetSeat(static_cast<BanquetType>(c.seat)).GetGuest();
        const BanquetData& row = *BanquetDataDBModel::Instance().Get(c.skillID);
        // The seated guest keeps the name but takes over the row's award and both of its texts, so
        // the message can be predicted.
        guest.skillID = row.skillID;
        guest.awardDescribe = row.awardDescribe;
        guest.skillWithoutItemDes = row.skillWithoutItemDes;
        Tap(Format("m_BanquetBtns/{0}/btn", c.seat));
        Lobby(0);

        const std::string name = guest.fere->GetName();
        const std::string nothing = Util::ToLanguageText(row.skillWithoutItemDes, name);
        EXPECT_EQ(TextOf("m_BanquetAwardHint/text"),
                  c.named ? Util::ToLanguageText(row.awardDescribe, name, nothing) : nothing);
        Tap("m_BanquetAwardHint/btnClose");
    }
}

TEST_F(BanquetTest, AMansionThreePoemsAndTwoGuestsComeCloseToABankersReputation) {
    MoveIntoMansion();
    for (std::size_t grade = 0; grade < 3; ++grade) Game().m_PoetryCtrl->PoetryBtnList[grade].CallBackOfCorrectAnswer();
    // Read after the mansion and the poems, so the difference covers the two awards alone: 120 +
    // 300 = 420.
    const int before = Life().GetReputation();
    Award(1001);
    Award(4001);
    EXPECT_EQ(Life().GetReputation() - before, 120 + 50 * (1 + 2 + 3));
    EXPECT_GT(Life().GetReputation(), 850);
}

TEST_F(BanquetTest, AnIntroductionWaivesTheConditionAndLeavesThePool) {
    Dating().CreateFereItem();
    Dating().listFactRollFere = {Candidate(FereId::Imitator), Candidate(3001)};
    Award(1003);
    // The Imitator comes first in the pool but is passed over and stays there, while 3001 moves
    // from the pool to the list.
    EXPECT_TRUE(Candidate(3001)->tag_ignoreMarryCondition);
    EXPECT_THAT(Listed(), ElementsAre(3001));
    EXPECT_EQ(Dating().listFactRollFere.size(), 1U);
}

TEST_F(BanquetTest, AnExchangeListsNoSpouseAndPoolsOnlyThoseWhoCanBeRolled) {
    for (const int id : {3001, 2003}) Dating().CreateFereItem(Candidate(id));
    Candidate(3001)->SwitchDateItem(true);
    Dating().listFactRollFere = {Wed(1001), Candidate(3001), Candidate(3002), Candidate(3003), Candidate(3004)};
    Award(2004);
    EXPECT_THAT(Listed(), testing::UnorderedElementsAre(3002, 3003));
    // Candidate 3001 returns to the pool once, behind 3004, and is not listed again. The spouse
    // 1001 is dropped from the pool, and 2003 does not enter it.
    EXPECT_THAT(Dating().listFactRollFere, ElementsAre(Candidate(3004), Candidate(3001)));
}

TEST_F(BanquetTest, AwardsSellTheWarehouseAndScaleTheMarket) {
    // A copy of the table's row, so the price changes below do not reach the shared data.
    const auto good = std::make_shared<GoodsData>(*GoodsDataDBModel::Instance().Get(GoodsId::Rice));
    Life().BuyItemToPack({.data = good, .count = 10, .totalMoney = 5000, .perPrice = 500});
    Award(3001);
    // The purchase took 5,000 and the award pays 10,000, twice the cost, which leaves 5,000 more
    // than at the start.
    EXPECT_EQ(Life().money, kCash + 5000);
    EXPECT_TRUE(Life().m_Items.empty());

    Award(4002);
    Random::Force({0});
    good->CalculateCurrentPrice();
    // A draw of 0 gives the lowest price, and the award doubles it.
    EXPECT_EQ(good->currentPrice, 2 * good->price_min);
}

TEST_F(BanquetTest, AwardsSellOnePawnshopAndRaiseBusinessesForFree) {
    Life().money = 1e8;
    // The value is copied before the award sells a pawnshop. The second pawnshop is the one kept
    // as a reference, since it is still needed afterwards.
    const double value = OpenBusiness(1008).GetData()->GetSaleMoney();
    const IndustryData& pawnshop = *OpenBusiness(1008).GetData();
    const IndustryData& academy = *OpenBusiness(1003).GetData();
    const double cash = Life().money;
    Award(3002);
    Award(3005);
    EXPECT_EQ(academy.cur_level, 7);
    Award(4003);
    // The last award raises one of the two businesses by a level, and either may be drawn, so the
    // sum is checked: 7 + 1 before, 9 after.
    EXPECT_EQ(academy.cur_level + pawnshop.cur_level, 7 + 1 + 1);
    EXPECT_EQ(Life().money, cash + 2 * value);
}

TEST_F(BanquetTest, AwardsGiveReopenAndHurryASaltField) {
    Life().isFinishedBanquetSkill_4004 = true;
    Random::Force({0});
    Award(4004);
    BBC_Salina& field = *Game().bbc_salinaCtrl->GetList()[0];
    ASSERT_TRUE(field.GetIfhasBuy());
    field.GetData().m_state = SalinaStats::close;
    Award(3003);
    // Neither the gift of the field nor its reopening costs anything.
    EXPECT_EQ(Life().money, kCash);

    Random::Force({0, 0, 0});  // each would be a mishap
    Award(5004);
    EXPECT_EQ(field.GetData().m_state, SalinaStats::normal);
    EXPECT_GT(Life().salinaSeal, 0);
    // The proceeds go into both the cash and salinaSeal, and the two need to agree within 3.
    EXPECT_NEAR(Life().money - kCash, Life().salinaSeal, 3);
}

TEST_F(BanquetTest, AwardsOpenABranchAndEnrichTheRivals) {
    BankArea_Main& bank = Game().bankCtrl->bankArea_Main;
    bank.Build();
    // Read after Build, so that the cost of the bank itself does not count against the free
    // branch.
    const double cash = Life().money;
    Award(5001);
    EXPECT_EQ(std::ranges::count(bank.listArea.Rows(), BankState::Builded, &BankArea::state), 1);
    EXPECT_EQ(Life().money, cash);

    Award(5002);
    // The award sets a floor of 500 billion, which a rival's assets may exceed.
    for (const ArmyArea* area : Game().armyCtrl->listAreas.Rows()) EXPECT_GE(area->enemyData.asset, 5000e8);
}

}  // namespace
