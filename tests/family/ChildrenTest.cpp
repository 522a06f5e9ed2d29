/*
 * Plays out the life of the player's children through the same dialogs and yearly steps that the
 * game uses: birth and naming, upkeep, traits, jobs, managing a business or the bank, divorce and
 * the epitaph. The fixture starts a life and weds one spouse, and its helpers build on each other,
 * from a birth to a named child, a grown one and a bank manager. Chance is steered by queuing
 * draws with Random::Force just before the step that consumes them. Cash is set by hand where an
 * outcome depends on it, so the order of setting, forcing and tapping matters.
 */
#include <set>
#include <string_view>

#include "FamilyTest.h"
#include "economy/bank/BankCtrl.h"
#include "economy/industry/IndustryCtrl.h"
#include "engine/Random.h"
#include "engine/Utf8.h"
#include "family/children/ChildCtrl.h"
#include "family/home/FamilyCtrl.h"
#include "foundation/util/Util.h"

using testing::HasSubstr;

namespace {

class Children : public FamilyTest {
protected:
    // The wedding has to follow StartLife, because the spouse is taken from the pool of that life.
    Children() {
        StartLife();
        parent = Wed(1002);
    }

    // Opens the naming dialog; a roll below 5 gives twins.
    void GiveBirth(double roll) {
        Random::Force({roll});
        ChildCtrl::SetBornChild(*parent);
        Hints().GetPregnentFere();
        Hints().ShowHintText();
        Reach("childSetName/btnOK");
    }

    // A roll of 5 is the lowest that gives a single child, and the proposed name is accepted as it
    // stands. The family holds its children by pointer, so the reference outlives a growing list,
    // but not the child's removal from it.
    ChildEntity& NamedChild() {
        GiveBirth(5);
        Tap("childSetName/btnOK");
        DismissPopups();
        return *Game().childCtrl->allChild.back();
    }

    // Sets the age one year short of adulthood, so that a single NextYear crosses the line with
    // the given properties already in place. The job question which that raises is dropped, or it
    // would turn up among the hints of a later step.
    ChildEntity& Adult(ChildPropertyData properties) {
        ChildEntity& child = NamedChild();
        child.age = ChildEntity::adultAge - 1;
        child.properties = properties;
        child.NextYear();
        Hints().childAskSetJobEventList.clear();
        return child;
    }

    // A grown child of that merchant's gift who manages the main bank, built for him.
    ChildEntity& BankManager(double merchant) {
        BankArea_Main& bank = Game().bankCtrl->bankArea_Main;
        // The cash must be there before Build, which is paid from it.
        Life().money = 1e10;
        bank.Build();
        ChildEntity& child = Adult({1, 1, 1, merchant});
        child.AsHost_Bank(bank);
        return child;
    }

    // Steps only the plot through its years until it opens, so the children and the rest of the
    // life do not age meanwhile.
    static Industry_Type_pf& OpenBusiness() {
        Industry_Type_pf& plot = *IndustryCtrl::GetIndustryList().front();
        plot.BuildIndustry(*IndustryDataDBModel::Instance().Get(1010));
        while (plot.state != IndustryState::Open) plot.NextYear();
        return plot;
    }

    DateCtrl::Fere parent;
};

}  // namespace

// With 160,000 in hand the first twin's pick of 2,000,000 falls to 150,000, option 2, beside the
// 1,000 of its twin. That leaves 10,000, so the second twin's pick of 150,000 falls past 15,000 to
// option 0. An empty name holds back both twins, not just the nameless one.
TEST_F(Children, TwinsNeedTheirNamesAndShareWhatTheFamilyCanAfford) {
    Life().money = 160'000;
    GiveBirth(4);
    Tap("newborns/0/listTg/3/btn");  // too dear, so it gives the third
    Tap("newborns/1/listTg/2/btn");  // too dear beside the twin's, as is the second
    Type("newborns/1/iFd", "");
    Tap("childSetName/btnOK");
    EXPECT_TRUE(Game().childCtrl->allChild.empty());

    // The refused newborns are still waiting with their options, so only the missing name is typed
    // again.
    Reach("childSetName/btnOK");
    Type("newborns/1/iFd", "阿宝");
    Tap("childSetName/btnOK");
    const auto& twins = Game().childCtrl->allChild;
    ASSERT_EQ(twins.size(), 2U);
    // The proposed name begins with the player's surname, while a typed one is taken as written,
    // without it.
    EXPECT_TRUE(twins[0]->name.starts_with("沈"));
    EXPECT_EQ(twins[1]->name, "阿宝");
    EXPECT_EQ(twins[0]->growUpType, 2U);
    EXPECT_EQ(twins[1]->growUpType, 0U);
}

// Compound surnames are recognised in traditional and simplified script, even when nothing follows
// them, as in 上官. Otherwise the first character is the surname: 司北辰 gives 司 although 司馬 starts
// alike, and Ada gives A. An empty name gives an empty surname.
TEST_F(Children, ACompoundSurnamePassesOnWhole) {
    const struct {
        const char* player;
        const char* surname;
    } cases[] = {{"司馬懿", "司馬"}, {"司马懿", "司马"}, {"歐陽修", "歐陽"}, {"欧阳修", "欧阳"}, {"尉遲恭", "尉遲"},
                 {"鍾離春", "鍾離"}, {"澹臺明", "澹臺"}, {"上官", "上官"},   {"沈萬三", "沈"},   {"司北辰", "司"},
                 {"司", "司"},       {"", ""},           {"Ada", "A"}};
    for (const auto& c : cases) EXPECT_EQ(ChildEntity::SurnameOf(c.player), c.surname) << c.player;

    Profile().name = "諸葛亮";
    ChildEntity& child = NamedChild();
    EXPECT_TRUE(child.name.starts_with("諸葛")) << child.name;
    // Two characters are the surname alone, so a longer name proves that a given name was added.
    EXPECT_GT(utf8::Length(child.name), 2U);
}

// One character that cannot be drawn refuses the whole name. The message replaces the text in the
// field itself, so a new name has to be typed before the child can join.
TEST_F(Children, ANewbornsNameKeepsToWhatTheTypefaceDraws) {
    GiveBirth(5);
    Type("newborns/0/iFd", "阿😀");
    Tap("childSetName/btnOK");
    EXPECT_TRUE(Game().childCtrl->allChild.empty());
    EXPECT_EQ(TextOf("newborns/0/iFd"), Util::ToLanguageText("tx_code_childNameUndrawable"));

    Type("newborns/0/iFd", "阿宝");
    Tap("childSetName/btnOK");
    ASSERT_EQ(Game().childCtrl->allChild.size(), 1U);
    EXPECT_EQ(Game().childCtrl->allChild[0]->name, "阿宝");
}

// Plain spaces, ideographic spaces and tabs all count as blank. Such a name is emptied and asked
// for again, but a blank in front of real characters is kept and not trimmed.
TEST_F(Children, ANewbornNamedWithBlanksAloneIsNotNamed) {
    GiveBirth(5);
    for (const char* blanks : {" ", "\u3000\u3000", " \t "}) {
        Type("newborns/0/iFd", blanks);
        Tap("childSetName/btnOK");
        EXPECT_TRUE(Game().childCtrl->allChild.empty()) << blanks;
        EXPECT_EQ(TextOf("hint_UI/text"), Util::ToLanguageText("tx_code_child_CallName"));
        EXPECT_EQ(TextOf("newborns/0/iFd"), "") << blanks;
        Tap("hint_UI/btnClose");
    }
    Type("newborns/0/iFd", " 阿宝");
    Tap("childSetName/btnOK");
    ASSERT_EQ(Game().childCtrl->allChild.size(), 1U);
    EXPECT_EQ(Game().childCtrl->allChild[0]->name, " 阿宝");
}

// A child draws three of its parent's traits, and no two that it may hold together read as opposites.
TEST_F(Children, NoTwoTraitsThatADrawMayJoinAreOpposites) {
    const std::pair<std::string_view, std::string_view> opposites[] = {
        {"勤勉", "懶散"}, {"聰慧", "愚鈍"}, {"伶俐", "遲鈍"}, {"精明", "糊塗"},
        {"手巧", "笨拙"}, {"敦厚", "刻薄"}, {"頑皮", "乖巧"}, {"體弱", "強健"}};
    for (const FerePersonData& spouse : FerePersonDataDBModel::Instance().GetList()) {
        // The transparent comparator lets contains look up a string_view without building a
        // string.
        std::set<std::string, std::less<>> names;
        for (const int ID : spouse.listCharacterNum) {
            if (const CharacterData* trait = GameDataController::dicCharacter_Datas[ID])
                names.insert(Util::ToLanguageText(trait->name));
        }
        // A draw may join any two traits of the spouse's list, so finding both halves of a pair in
        // it is enough to fail, whatever the odds of drawing them.
        for (const auto& [one, other] : opposites) {
            EXPECT_FALSE(names.contains(one) && names.contains(other)) << spouse.ID << ": " << one << " · " << other;
        }
    }
}

// The second trait opens during this step and adds its initial 100 untouched by the multiplier. On
// a base gain of 5 the traits make 5 and 10 for the scholar, on average 7.5, and 5 and 0 for the
// farmer, on average 2.5. Neither trait has an influence on the merchant, so the points sent there
// leave no trace in the result.
TEST_F(Children, AYearsGainIsTheAverageOfWhatTheOpenTraitsMakeOfIt) {
    ChildEntity& child = NamedChild();
    child.age = 2;
    child.characters[0] = {.influence = {{{CalType::Add, 0}, {CalType::Add, 0}}}, .tag_enable = true};
    child.characters[1] = {.initial = {100}, .influence = {{{CalType::Mul, 2}}}};
    Random::Force({4, 3, 3, 3, 3});  // the random points all go to the merchant
    child.NextYear();
    EXPECT_EQ(child.properties, (ChildPropertyData{1 + 100 + 7.5, 1 + 2.5, 1, 1}));
}

// Starting from no cash, the upkeep drives the balance below zero, so the sum counts exactly the
// years that were charged. The year of coming of age charges nothing.
TEST_F(Children, NineYearsArePaidForAndTheTenthBringsAJobThatPaysBack) {
    ChildEntity& child = NamedChild();
    child.properties = {1, 1, 5000, 1};
    Life().money = 0;
    for (int year = 0; year < 10; ++year) Game().childCtrl->NextYear();
    EXPECT_EQ(Life().money, -9 * child.GrowUpCost());
    EXPECT_EQ(child.curJobData->levelSection, 1100);

    Hints().ShowHintText();
    Reach("childSetJobAsk/btnWork");
    Tap("childSetJobAsk/btnWork");
    // Clears the debt of the upkeep, so that the balance afterwards is the child's payment alone.
    Life().money = 0;
    child.NextYear();
    // The family gets 0.3 of the salary as it was before the year's raise. Taken after the raise
    // to 1.3, the share would be 0.39.
    EXPECT_DOUBLE_EQ(Life().money, 0.3 * child.curJobData->earning);
    EXPECT_DOUBLE_EQ(child.annualSalary, 1.3 * child.curJobData->earning);
    EXPECT_DOUBLE_EQ(ChildEntity::SalaryRaise(1000, 20), 650.0 / 2200);
    // The raise has a floor: even where the first figure is below the second, 0.02 is granted.
    EXPECT_DOUBLE_EQ(ChildEntity::SalaryRaise(20, 30), 0.02);
}

TEST_F(Children, ATieForTheBestPropertyGoesToTheOneThatLedBefore) {
    ChildEntity& child = NamedChild();
    using enum ChildPropertyType;
    const struct {
        ChildPropertyData properties;  // scholar, farmer, artisan, merchant
        ChildPropertyType best;
    } looks[] = {{{1, 9, 1, 1}, Farmer}, {{9, 9, 1, 1}, Farmer}, {{1, 1, 9, 9}, Artisan}, {{9, 9, 9, 9}, Artisan}};
    // The rows depend on their order, because the child remembers who led. The farmer keeps the
    // lead when the scholar draws level, loses it when both artisan and merchant pass him, and the
    // artisan then holds it against a tie of all four.
    for (const auto& look : looks) {
        child.properties = look.properties;
        EXPECT_EQ(child.GetBestCharator(), look.best);
    }
}

TEST_F(Children, ABusinessHasOneManagerAndLetsHimGoWhenSold) {
    Industry_Type_pf& plot = OpenBusiness();
    ChildEntity& scholar = Adult({900, 1, 1, 1});
    ChildEntity& farmer = Adult({1, 900, 1, 1});
    scholar.AsHost_Industry(plot);
    farmer.AsHost_Industry(plot);
    // Appointing the present manager again must not dismiss him, as appointing another does.
    farmer.AsHost_Industry(plot);
    EXPECT_EQ(scholar.lifeMode, ChildLifeMode::CarveOut_Scholar);
    EXPECT_EQ(plot.GetData()->childEntity.get(), &farmer);

    // The draws are taken from his 900 and the rest is divided by a thousand: (900 - 200 - 300) /
    // 1000 = 0.4.
    Random::Force({200, 300});
    farmer.NextYear();
    EXPECT_DOUBLE_EQ(farmer.hostCoefficient_Industry, 0.4);

    plot.SaleIndustry();
    EXPECT_EQ(farmer.lifeMode, ChildLifeMode::CarveOut_NotScholar);
    EXPECT_FALSE(farmer.hostData_industry);
}

// A draw of 49 takes the farmer away and one of 50 leaves the second child. The unnamed newborn
// goes without a draw, so two draws are enough. The plot must lose the manager who left.
TEST_F(Children, ADivorceTakesNewbornsAndEachOtherChildAtEvenOdds) {
    Industry_Type_pf& plot = OpenBusiness();
    Adult({1, 900, 1, 1}).AsHost_Industry(plot);
    const ChildEntity& stays = NamedChild();
    ChildCtrl::SetBornChild(*parent);

    Random::Force({49, 50});
    parent->Divorce();
    ASSERT_EQ(Game().childCtrl->allChild.size(), 1U);
    EXPECT_EQ(Game().childCtrl->allChild[0].get(), &stays);
    EXPECT_TRUE(parent->children.back()->tag_takeAway);
    EXPECT_FALSE(plot.GetData()->childEntity);
}

// Cash equal to the upkeep still passes the check before the turn. When the turn finds it short,
// the child drops straight to option 0 and not to the next cheaper one.
TEST_F(Children, UpkeepBeyondTheCashPutsEveryChildOnTheCheapestOption) {
    ChildEntity& child = NamedChild();
    child.growUpType = 3;
    Life().money = child.GrowUpCost();
    EXPECT_TRUE(Game().childCtrl->CanGrowUpAllChildren());
    NextYear();
    EXPECT_EQ(child.growUpType, 0U);
}

// Options cost 1000, 15000, 150000 and 2000000 a year.
TEST_F(Children, APickBeyondTheCashGivesTheDearestWithinIt) {
    ChildEntity& child = NamedChild();
    Game().familyCtrl->ShowChildren();
    Tap("childShow/rows/0/btn");
    const struct {
        double money;
        std::size_t picked;
    } cases[] = {{2'000'000, 3}, {1'999'999, 2}, {150'000, 2}, {149'999, 1}, {15'000, 1}, {1'000, 0}};
    for (const auto& c : cases) {
        // Has to be reset for each row, since an option already in use is kept whatever the cash.
        child.growUpType = 0;
        Life().money = c.money;
        Tap("listTg/3/btn");
        EXPECT_EQ(child.growUpType, c.picked) << c.money;
    }
}

// What the naming chose is lowered to what the cash pays, beside the other children's upkeep, when the child joins the
// family and its row is set up. Cash equal to that pays it.
TEST_F(Children, ANewcomersOptionStepsDownToTheCashAsItJoins) {
    NamedChild().growUpType = 1;
    const struct {
        double cost;
        double beyondIt;
        std::size_t kept;
    } cases[] = {{2'000'000, 0, 3}, {2'000'000, -1, 2}, {150'000, 0, 2}, {150'000, -1, 1}};
    for (const auto& c : cases) {
        // With no child to leave out, this is the upkeep of the whole family before the newcomer.
        // It is 15,000 at first and grows by 1,000 with each round's child.
        const double others = Game().childCtrl->GetAllOtherChildrenGrowUpCost(nullptr);
        // Enough for the dearest option while the dialog is open. The cash is cut only after the
        // pick, so that the lowering happens on joining.
        Life().money = 2'000'000 + others;
        GiveBirth(5);
        Tap("newborns/0/listTg/3/btn");
        // Holds the newborn itself, as it is read again after it has moved on from the list of
        // births.
        const std::shared_ptr<ChildEntity> newborn = parent->listChild_Borning.back();
        ASSERT_EQ(newborn->growUpType, 3U);
        Life().money = c.cost + others + c.beyondIt;
        Tap("childSetName/btnOK");
        DismissPopups();
        EXPECT_EQ(newborn->growUpType, c.kept) << c.cost + c.beyondIt;
        newborn->growUpType = 0;
    }
}

TEST_F(Children, AnOptionInUseOutlivesTheCashUntilTheYearsUpkeep) {
    ChildEntity& child = NamedChild();
    Game().familyCtrl->ShowChildren();
    child.growUpType = 3;
    Life().money = 1'000;
    // Opening and folding a row sets up its options anew, which must not count as a pick.
    for (int unfolding = 0; unfolding < 2; ++unfolding) {
        Tap("childShow/rows/0/btn");
        EXPECT_EQ(child.growUpType, 3U);
        Tap("childShow/rows/0/btn");
    }
    // The loop leaves the row folded, so one more tap opens it.
    Tap("childShow/rows/0/btn");
    Tap("listTg/3/btn");
    EXPECT_EQ(child.growUpType, 3U);
    Tap("listTg/1/btn");
    EXPECT_EQ(child.growUpType, 0U);
    Tap("listTg/3/btn");
    EXPECT_EQ(child.growUpType, 0U);  // once left, it is as dear as any other

    child.growUpType = 3;
    NextYear();
    EXPECT_EQ(child.growUpType, 0U);
}

// The elder's option 3 would cost 2,000,000, yet 15,000 covers the family because only the younger
// child's option 1 is counted. One coin less and it does not.
TEST_F(Children, AGrownChildPaysNoUpkeepAndWeighsOnNoSibling) {
    ChildEntity& elder = Adult({1, 900, 1, 1});
    elder.growUpType = 3;
    ChildEntity& young = NamedChild();
    Life().money = 15'000;
    EXPECT_TRUE(Game().childCtrl->CanGrowUpAllChildren());
    Game().familyCtrl->ShowChildren();
    Tap("childShow/rows/1/btn");
    Tap("rows/1/listTg/1/btn");
    EXPECT_EQ(young.growUpType, 1U);
    Life().money = 14'999;
    EXPECT_FALSE(Game().childCtrl->CanGrowUpAllChildren());
}

// A coefficient of 0.2 takes 12 % off the bank's risk.
TEST_F(Children, ABankManagersSwayReadsAsItActsOnItsRowAndInTheSummary) {
    ChildEntity& child = BankManager(700);
    // The coefficient becomes (700 - 150 - 350) / 1000 = 0.2, and 0.6 of it is the share taken off
    // the risk.
    Random::Force({150, 350});
    child.NextYear();
    ASSERT_DOUBLE_EQ(child.hostCoefficient_Bank, 0.2);
    EXPECT_FLOAT_EQ(BankArea_Main::ManagedRisk(50, child.hostCoefficient_Bank), 50 * 0.88f);
    EXPECT_THAT(Hints().ChildHintList.back().strWords, HasSubstr("-12%"));
    Game().familyCtrl->ShowChildren();
    Tap("childShow/rows/0/btn");
    EXPECT_EQ(TextOf("rows/0/txShare"), "-12%");
}

// Every text writes the change that the risk takes, rounded once at the end: a coefficient of 0.137 takes 8.22 % off,
// where its whole hundredths would write 7.8, and one of -0.101 adds 6.06 %, where they would write 6.6.
TEST_F(Children, ABankManagersSwayIsWrittenAsTheRiskTakesIt) {
    ChildEntity& child = BankManager(500);
    const struct {
        double draws[2];  // their sum, less the merchant's 500, is a thousand times the coefficient
        const char* shown;
    } cases[] = {{{150, 213}, "-8.2"}, {{300, 301}, "+6.1"}};
    // The first draws give (500 - 363) / 1000 = 0.137 and the second (500 - 601) / 1000 = -0.101.
    // A positive coefficient lowers the risk, so the shown sign is the opposite one.
    for (const auto& [draws, shown] : cases) {
        Random::Force({draws[0], draws[1]});
        child.NextYear();
        // The tolerance is half of the last digit shown, 0.05 %.
        EXPECT_NEAR(BankArea_Main::ManagedRisk(50, child.hostCoefficient_Bank) / 50 - 1, std::stod(shown) / 100, 5e-4);
        EXPECT_THAT(Hints().ChildHintList.back().strWords, HasSubstr(std::string(shown) + "%"));

        Game().familyCtrl->ShowChildren();
        // The row may still be open from the round before, and a tap would then fold it.
        if (!IsVisible("rows/0/txShare")) Tap("childShow/rows/0/btn");
        EXPECT_EQ(TextOf("rows/0/txShare"), std::string(shown) + "%");

        Game().ShowPage(TabType_Normal::Bank);
        Tap("bankArea_Main/btnDetail");
        Tap("bankAreaDetail_Main/btnFindHost");
        EXPECT_THAT(TextOf("bankChangeHost/txTitle"), HasSubstr(std::string(" ") + shown + "（"));
        Tap("bankChangeHost/btnClose");
        Tap("bankAreaDetail_Main/btnClose");
    }
}

// No draw is forced, so the new trait differs and is not low by rule and not by a chosen roll.
// With an allowance of one, the second tap changes nothing.
TEST_F(Children, ATraitIsDrawnAnewOnlyAsOftenAsAllowedAndNeverLow) {
    ChildEntity& child = NamedChild();
    child.NextYear();
    Life().adjHeirloom_4008_1 = 1;
    const int before = child.characters[0].characterID;
    Game().familyCtrl->ShowChildren();
    Tap("childShow/rows/0/btn");
    Tap("objBtnChangeCharacter");
    Tap("traits/0/btn");
    const int after = child.characters[0].characterID;
    EXPECT_NE(after, before);
    EXPECT_NE(child.characters[0].characterLvType, CharacterLvType::Low);

    Wait(1);
    Tap("traits/0/btn");
    EXPECT_EQ(child.characters[0].characterID, after);
}

// In these rows the thousands of the id follow the children, with steps at 1, 2 and 7, and the
// hundreds follow the money, with a step at exactly 1e8. The score alone can also change the
// remark: 0.59 gives 4219 where 1 gives 4223.
TEST_F(Children, TheEpitaphsRemarkFollowsTheFamily) {
    const struct {
        int children;
        double money;
        int spouses;
        float score;
        int id;
    } cases[] = {{0, 0, 0, 1, 1000},       {0, 1e8, 1, 1, 1201},     {1, 1e8, 1, 0.6f, 2229},
                 {1, 1e8 - 1, 1, 1, 2109}, {2, 1e8, 4, 0.59f, 3213}, {6, 1e7, 3, 0, 3102},
                 {7, 1e8, 4, 0.59f, 4219}, {7, 1e8, 4, 1, 4223},     {9, 0, 9, 1, 4009}};
    for (const auto& c : cases) {
        EXPECT_EQ(ChildEvaluateDBModel::Instance().GetEvaluateContent(c.children, c.money, c.spouses, c.score)->ID,
                  c.id);
    }
}
