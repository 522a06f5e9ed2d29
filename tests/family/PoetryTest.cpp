/*
 * Drives the poetry contest through its buttons as a player would and checks questions, money,
 * grades and the asset badge. The fixture starts a life and opens the contest, so each test begins
 * at the list of grades. Draws are forced just before a challenge begins, which fixes the poem,
 * the blanked part and the place of the right option. Two tests skip the screen and ask
 * PoetryQuestion::Draw directly.
 */
#include <algorithm>
#include <set>

#include "engine/Random.h"
#include "engine/Utf8.h"
#include "family/poetry/PoetryCtrl.h"
#include "life/game/AssetLevel.h"
#include "support/LifeTest.h"
#include "support/Screen.h"

namespace {

class PoetryTest : public LifeTest {
protected:
    PoetryTest() {
        StartLife();
        Game().ShowPage(TabType_Normal::Entertain);
        Tap("btnPoetry");
    }

    // Enters the first grade, whose right option will be the first.
    void Enter() {
        Tap("PoetryBtnList/0/btn");
        // Forced after the grade is tapped, so that the challenge takes these draws; with zeros,
        // options/0 is right and options/1 is wrong.
        Random::Force(std::vector<double>(20, 0));
        Tap("btnChallenge");
    }
};

TEST_F(PoetryTest, EveryQuestionHasFourDifferentOptionsAndOneRightOne) {
    for (const PoetryBtn* grade : Game().m_PoetryCtrl->PoetryBtnList.Rows()) {
        for (int i = 0; i < 50; ++i) {
            const PoetryQuestion question = PoetryQuestion::Draw(grade->GetQuestionGrade());
            EXPECT_EQ(question.poem->grade, grade->m_ChallengeGrade + 1);
            EXPECT_EQ(std::set(question.options.begin(), question.options.end()).size(), 4U);
            EXPECT_EQ(question.options.at(question.rightOption), question.poem->GetText(question.answerType));
        }
    }
}

TEST_F(PoetryTest, TooFewPoemsRepeatWrongOptionsButNeverTheRightWords) {
    std::vector<PoetryData>& table = PoetryDataDBModel::Instance().GetList();
    std::vector<PoetryData> added;
    for (int poems = 1; poems <= 3; ++poems) {
        for (int i = 0; i < poems; ++i) {
            added.push_back(table.at(i));
            // Copies of the first rows form grades 91, 92 and 93, which hold one, two and three
            // poems.
            added.back().grade = 90 + poems;
        }
    }
    table.insert(table.end(), added.begin(), added.end());

    for (int poems = 1; poems <= 3; ++poems) {
        for (int i = 0; i < 30; ++i) {
            const PoetryQuestion question = PoetryQuestion::Draw(90 + poems);
            const std::string right = question.poem->GetText(question.answerType);
            // A lone poem offers only its own words. With two poems the one wrong text fills all
            // the other places, so the set below has two members.
            EXPECT_EQ(question.options.size(), poems == 1 ? 1U : PoetryQuestion::kOptions);
            EXPECT_EQ(std::ranges::count(question.options, right), 1);
            EXPECT_EQ(question.options.at(question.rightOption), right);
            EXPECT_EQ(std::set(question.options.begin(), question.options.end()).size(), std::size_t(poems));
        }
    }
}

TEST_F(PoetryTest, EveryTryCostsTheFeeAndThePrizeIsPaidOnce) {
    Life().money = 3000;
    Enter();
    Tap("m_PoetrySelectTap/btnClose");
    // Closing the question unanswered costs the fee but does not count as having played.
    EXPECT_FALSE(Game().m_PoetryCtrl->HasPlay());
    Enter();
    Tap("options/1/btn");
    Tap("hint_UI/btnClose");
    EXPECT_TRUE(Game().m_PoetryCtrl->HasPlay());
    Enter();
    Tap("options/0/btn");
    Tap("m_PoetryHintAward/btnClose");
    // Three entries at 1000 each use up the 3000, so what is left is the prize alone.
    EXPECT_EQ(Life().money, 6000);
    EXPECT_FALSE(CanTap("PoetryBtnList/0/btn"));
}

TEST_F(PoetryTest, TheRightOptionOnItsBlankCompletesThePoemAsWritten) {
    Life().money = 3000;
    const struct {
        double draw;  // of the blanked part
        const char* blank;
    } blanks[] = {{0, "textOne"}, {3, "textTow"}, {1.5, "textTopic"}};
    for (const auto& [draw, blank] : blanks) {
        Tap("PoetryBtnList/0/btn");
        std::vector<double> draws(20, 0);
        draws.front() = draw;
        Random::Force(draws);
        Tap("btnChallenge");
        const std::string words = TextOf("options/0/btn");
        std::string written = TextOf(blank);
        // A blanked title keeps its brackets around a run of spaces, which the words replace; a
        // blanked line lacks its beginning, so the words go in front.
        if (written.starts_with("《")) {
            written = utf8::Replace(written, "          ", words);
        } else {
            written.insert(0, words);
        }
        // The zeros after the first draw choose the first poem of the table.
        const PoetryData& poem = PoetryDataDBModel::Instance().GetList().front();
        std::string asWritten;
        for (const AnswerType part : {AnswerType::Topic, AnswerType::TextOne, AnswerType::TextTow}) {
            asWritten += poem.GetText(part);
        }
        const std::string shown = TextOf("textTopic") + TextOf("textOne") + TextOf("textTow");
        EXPECT_EQ(utf8::Replace(shown, TextOf(blank), written), asWritten) << blank;
        Tap("m_PoetrySelectTap/btnClose");
    }
}

TEST_F(PoetryTest, TooLittleCashEntersNothing) {
    Life().money = 999;
    Enter();
    EXPECT_FALSE(IsVisible("m_PoetrySelectTap"));
    EXPECT_EQ(Life().money, 999);
}

TEST_F(PoetryTest, WealthOpensGradesForGood) {
    // The money is gone again before the grades are tried, so an open fourth grade shows that
    // wealth once reached still counts.
    for (const double money : {1e8, 0.0}) {
        Life().money = money;
        Game().UpdateUI_AssetLv();
    }
    Tap("PoetryBtnList/3/btn");
    EXPECT_TRUE(CanTap("btnChallenge"));
    Tap("m_PoetryHint/btnClose");
    Tap("PoetryBtnList/4/btn");
    EXPECT_FALSE(CanTap("btnChallenge"));
}

TEST_F(PoetryTest, TheBadgeFollowsFallingAssetsButKeepsItsLevelBelowTheFirst) {
    const struct {
        double money;
        int badge;
    } path[] = {{0, 0}, {1e8, 3}, {1e7, 2}, {999999, 2}, {1e6, 1}, {0, 1}};
    // At 1e6 the badge falls to 1, but at 999999, below the first level, it stays at the 2 it had.
    for (const auto& step : path) {
        Life().money = step.money;
        Game().UpdateUI_AssetLv();
        const auto* badge = dynamic_cast<const ui::Image*>(screen::FindVisible("m_PoetryCtrl/img_LV"));
        ASSERT_TRUE(badge);
        EXPECT_EQ(badge->GetSprite(), AssetLevelPicture(step.badge)) << "at " << step.money;
    }
}

}  // namespace
